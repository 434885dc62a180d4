#include "enemies/bosses/oger_lord_quest.h"

#include "core/data/xpath_helper.h"
#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "core/helpers/service.h"
#include "enemies/bosses/trigger_zone.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/world.h"
#include "units/camera/gameplay_cam.h"
#include "units/loot/dropping_object.h"
#include "units/services/level_services.h"
#include "units/services/ui_services.h"

namespace qg
{

namespace
{
constexpr float POTION_MIN_DIST = 2.0f;
constexpr float POTION_THROW_TIME = 0.3f;
} // namespace

OgerLordQuest::Gates& OgerLordQuest::Links()
{
    static Gates links;
    return links;
}

void OgerLordQuest::Awake()
{
    cageKey = std::make_shared<items::Key>();
}

void OgerLordQuest::Start()
{
    if (TriggerZone* zone = triggerZone.Get())
        zone->trigger = [this](TriggerZone& z, Player& p) { TriggerEnding(z, p); };
    if (TriggerZone* zone = triggerZonePotion.Get())
        zone->trigger = [this](TriggerZone& z, Player& p) { GivePotion(z, p); };
    if (XpathHelper* found = Service<XpathHelper>::Get())
    {
        XpathHelper& texts = *found;
        const std::string root = "ingameGui/notifications/bossfightActIII/";
        firstGateHasOpenedText = texts.GetLangRoot(root + "aGateHasOpened");
        anotherGateHasOpenedText = texts.GetLangRoot(root + "anotherGateHasOpened");
        lastGateHasOpenedText = texts.GetLangRoot(root + "lastGateHasOpened");
        takeThisPotionText = texts.GetLangRoot(root + "takeThisPotion");
    }
}

void OgerLordQuest::CloseFirstGate()
{
    if (Links().closeFrontGate)
        Links().closeFrontGate(*this);
}

void OgerLordQuest::PlayCageUnlockSound()
{
    if (AudioHandler* audio = GetComponent<AudioHandler>())
        audio->Play(SoundType::Custom, GetTransform()->Position());
}

void OgerLordQuest::GivePotion(TriggerZone&, Player&)
{
    if (elderDwarfState != ElderDwarfState::IsCaged)
        return;
    elderDwarfState = ElderDwarfState::HasGivenPotion;
    if (LevelDisplay* display = Service<LevelDisplay>::Get())
        display->ShowNotification(takeThisPotionText, "");
    AssetLibrary* library = AssetLibrary::Current();
    if (const GameObject* potion = library && !DamagePotion.empty() ? library->Get(DamagePotion) : nullptr)
        ThrowObjectTowardsPlayer(*potion);
    if (AudioHandler* audio = GetComponent<AudioHandler>())
        audio->Play(SoundType::ItemDrop, GetTransform()->Position());
}

void OgerLordQuest::ThrowObjectTowardsPlayer(const GameObject& prefab)
{
    World* world = GetGameObject()->GetWorld();
    TriggerZone* cage = triggerZone.Get();
    if (!world)
        return;
    Vec3 at = cage ? cage->GetTransform()->Position() : GetTransform()->Position();
    GameObject* thrown = world->Instantiate(prefab, at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* flight = thrown->AddComponent<ThrowTowardsPlayer>();
    flight->minDist = POTION_MIN_DIST;
    flight->throwTime = POTION_THROW_TIME;
    if (DroppingObject* dropping = thrown->GetComponentInChildren<DroppingObject>())
        dropping->throwDuration = POTION_THROW_TIME;
}

void OgerLordQuest::TriggerEnding(TriggerZone&, Player&)
{
    if (elderDwarfState == ElderDwarfState::IsFree || !cageKey || !cageKey->IsCarriedByPlayer())
        return;
    elderDwarfState = ElderDwarfState::IsFree;
    World* world = GetGameObject()->GetWorld();
    const auto& find = LevelServices::Links().findCutscene;
    Cutscene* outro = world && find ? find(*world, LevelServices::SceneCutscene::ActIIIOutro) : nullptr;
    if (qg::GameplayCam* cam = GameplayCam::Find(GetGameObject()->GetWorld()))
        cam->PlayCutscene(outro);
}

void OgerLordQuest::RemapReferences(const ObjectMap& map)
{
    map.Remap(triggerZone);
    map.Remap(triggerZonePotion);
}

} // namespace qg
