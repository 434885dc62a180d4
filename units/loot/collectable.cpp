/*
 * Runs loot from its drop to its pickup, with variants for keys, life, mana, quest items and
 * weapons. The base Start finds the sound, text and picker and then calls Init, where key variants
 * fetch their particles. The base Pickup shows the effect, tells listeners, removes the object if
 * asked and hands its inventory to the collector, while life and mana do their work in
 * activateEffect. Hiding only switches off renderers and the item's own collider, so the object
 * itself lives on.
 */
#include "units/loot/collectable.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/helpers/asset_library.h"
#include "core/records/energy.h"
#include "core/records/player_stats.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/camera/cutscene.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/loot/collecting_object.h"
#include "units/loot/dropping_object.h"
#include "units/loot/mana_pool.h"
#include "units/parts/sprite_picker.h"
#include "units/services/level_flow.h"
#include "units/services/level_services.h"
#include "units/services/ui_services.h"

namespace qg
{

// A copy carries no loot of its own.
Collectable::Collectable(const Collectable& other)
    : Component(other), IInventoryOwner(other), removeOnPickup(other.removeOnPickup),
      storeInInventory(other.storeInInventory), picker(other.picker),
      notificationType(other.notificationType), xmlPopupName(other.xmlPopupName),
      xmlPopupText(other.xmlPopupText), pickupFX(other.pickupFX)
{
}

Vec3 Collectable::WorldPosition() const
{
    return GetTransform()->Position();
}

Inventory& Collectable::GetInventory()
{
    // The owner is set on first access. A copy starts with a fresh inventory, which must belong to
    // the copy and not to its source.
    if (!inventory.Owner())
        inventory.SetOwner(this);
    return inventory;
}

void Collectable::Start()
{
    audioHandler = GetGameObject()->GetComponent<AudioHandler>();
    if (audioHandler)
        audioHandler->Play(SoundType::ItemDrop, GetTransform()->Position());
    lookUpText();
    if (!picker.Get())
        picker = GetGameObject()->GetComponent<SpritePicker>();
    // Init comes last so that an override can rely on the sound, text and picker being settled.
    Init();
}

void Collectable::lookUpText()
{
    if (notificationType == NotificationType::None || xmlPopupName.empty())
        return;
    auto data = ScopeOf(*this).Find<XpathHelper>();
    if (!data)
        return;
    data->Reset();
    // A Notification named "gold" is read from ingameGui/notifications/gold, any other kind from
    // ingameGui/popups/gold.
    const std::string path =
        std::string("ingameGui/") +
        (notificationType == NotificationType::Notification ? "notifications/" : "popups/") + xmlPopupName;
    // A missing entry leaves xmlPopupText as it was, so a text set beforehand survives.
    if (!data->Has(path))
    {
        LogWarning("No text found at " + path + " for " + GetGameObject()->Name());
        return;
    }
    xmlPopupText = data->GetLang(path);
}

void Collectable::Pickup(CollectingObject& collector)
{
    if (!pickupFX.empty())
        if (AssetLibrary* library = AssetLibrary::Current())
            library->GetPrefabFromPool(pickupFX, GetTransform()->Position());
    // Listeners are told before the object is destroyed and the inventory handed over, so they
    // still see the item whole.
    OnPickUp.Raise(*this);
    // Items that go into the inventory are silent here, because Store plays the same sound for
    // them.
    if (audioHandler && !storeInInventory)
        audioHandler->Play(SoundType::Pickup, GetTransform()->Position());
    // The inventory is still read after this call, so the code relies on Destroy not freeing the
    // object at once.
    if (removeOnPickup)
        Destroy(GetGameObject());
    if (inventory.HasItems())
        collector.Collect(inventory);
}

void Collectable::ShowDiscoverNotification()
{
    if (auto display = ScopeOf(*this).Find<LevelDisplay>())
        display->ShowNotification("You discovered something undefined!", "");
}

void Collectable::activateEffect(CollectingObject& collector)
{
    showNotification(collector);
}

void Collectable::showNotification(CollectingObject&)
{
    if (xmlPopupText.empty() || notificationType != NotificationType::Notification)
        return;
    if (auto display = ScopeOf(*this).Find<LevelDisplay>())
        display->ShowNotification(xmlPopupText, "");
}

void Collectable::Store()
{
    if (audioHandler)
        audioHandler->Play(SoundType::Pickup, GetTransform()->Position());
}

void Collectable::hide()
{
    for (Renderer* renderer : GetGameObject()->GetComponentsInChildren<Renderer>(true))
        renderer->SetEnabled(false);
    // Colliders on child objects are left as they are.
    if (Collider* own = GetGameObject()->GetComponent<Collider>())
        own->SetEnabled(false);
}

ParticleSystem* Collectable::findParticles() const
{
    return GetGameObject()->GetComponentInChildren<ParticleSystem>(true);
}

void Collectable::RemapReferences(const ObjectMap& map)
{
    map.Remap(picker);
}

void CollectableKey::Init()
{
    effectsParticleSystem = findParticles();
}

void CollectableKey::Pickup(CollectingObject& collector)
{
    if (effectsParticleSystem)
        effectsParticleSystem->Stop();
    // Hiding first makes the key vanish even when removeOnPickup is off and the object stays.
    hide();
    Collectable::Pickup(collector);
}

void CollectableLife::activateEffect(CollectingObject& collector)
{
    showNotification(collector);
    Attackable* life = collector.GetGameObject()->GetComponentInParent<Attackable>();
    // The notification has already been shown by now; the effect and the healing are only for a
    // collector who needs them.
    if (!life || !life->NeedsHealing())
        return;
    if (!pickupFX.empty())
        if (AssetLibrary* library = AssetLibrary::Current())
            library->GetPrefabFromPool(pickupFX, collector.GetTransform()->Position());
    // With a MaxLife of 200, a lifeRefresh of 0.1 and an orbHealthFactor of 0.5, this heals 1.5 *
    // 200 * 0.1 = 30.
    life->Heal((1.0f + collector.orbHealthFactor) * life->MaxLife() * lifeRefresh);
}

void CollectableMana::activateEffect(CollectingObject& collector)
{
    showNotification(collector);
    // The search goes up through the parents, so the collector may sit on a child of the object
    // that owns the gauge.
    if (ManaPool* spells = collector.GetGameObject()->GetComponentInParent<ManaPool>())
        spells->Mana().AddPortion(manaRefresh);
}

// Replaces the base Start without calling it, so the text lookup and Init do not run for quest
// items.
void CollectableQuestItem::Start()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayClip(SoundEffectClip::QUESTITEM_FX, GetTransform()->Position(), 1.0f);
}

void CollectableQuestItem::Pickup(CollectingObject& collector)
{
    // A rune puts off QuestComplete until its cutscene ends, while other quest items complete the
    // quest right here.
    if (questType == QuestType::RUNE)
    {
        if (auto stats = ScopeOf(*this).Find<PlayerStats>())
            stats->runeFragments = Props::LEVELRUNES_MAX();
        playSalvation();
    }
    else if (auto endings = ScopeOf(*this).Find<LevelEndings>())
        endings->QuestComplete();
    Collectable::Pickup(collector);
}

void CollectableQuestItem::playSalvation()
{
    World* world = GetGameObject()->GetWorld();
    Cutscene* salvation = FindLevelCutscene(world, LevelServices::SceneCutscene::ActIVSalvation);
    GameplayCam* cam = GameplayCam::Find(world);
    // The level is won when the dwarfs' salvation ends, skipped or not.
    auto win = [world]
    {
        // Only the world is captured, not the item, since the pickup may destroy the item long
        // before the cutscene finishes.
        if (auto endings = ScopeOf(world).Find<LevelEndings>())
            endings->QuestComplete();
    };
    // Without the cutscene or a camera to play it, the quest completes at once, so the level can
    // still be won.
    if (!salvation || !cam)
    {
        win();
        return;
    }
    // The handler is added before playback starts, so that an early finish is not missed.
    salvation->OnFinish.Add(win);
    cam->PlayCutscene(salvation);
}

void CollectableSecretKey::Init()
{
    effectsParticleSystem = findParticles();
}

// Does without the base Pickup: OnPickUp is not raised, no inventory changes hands and the object
// is not destroyed. The key is counted straight in PlayerStats.
void CollectableSecretKey::Pickup(CollectingObject&)
{
    // A zero rate ends further emission over time but does not touch the particles already alive.
    if (effectsParticleSystem)
        effectsParticleSystem->rateOverTime = 0.0f;
    hide();
    if (auto stats = ScopeOf(*this).Find<PlayerStats>())
        stats->AddKey();
}

void CollectableWeapon::Pickup(CollectingObject& collector)
{
    Collectable::Pickup(collector);
    hide();
}

// Undoes hide for a weapon that is thrown, then strips the toss and pickup parts from the object.
// This component goes last, as the steps before it still use it.
void CollectableWeapon::ThrowToTarget()
{
    for (Renderer* renderer : GetGameObject()->GetComponentsInChildren<Renderer>(true))
        renderer->SetEnabled(true);
    if (Collider* own = GetGameObject()->GetComponent<Collider>())
        own->SetEnabled(true);
    if (DroppingObject* toss = GetGameObject()->GetComponent<DroppingObject>())
        Destroy(toss);
    Destroy(this);
}

} // namespace qg
