/*
 * Directs the ogre lord's arena: its gates, its button sets and the caged elder dwarf. Start wires
 * the trigger zones and builds a stack of button groups; Update polls the top group, whose event
 * opens its gate and uncovers the next. The boss calls CloseFirstGate, which may have to wait for
 * the hero to come in. The two zones drive elderDwarfState, one handing out the potion and the
 * other starting the outro once the hero carries cageKey.
 */
#include "enemies/bosses/oger_lord_quest.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "enemies/bosses/button_group.h"
#include "enemies/bosses/trigger_zone.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/world.h"
#include "units/camera/gameplay_cam.h"
#include "units/hero/player.h"
#include "units/loot/dropping_object.h"
#include "units/parts/unit_manager.h"
#include "units/services/level_services.h"
#include "units/services/ui_services.h"

#include <limits>

namespace qg
{

namespace
{
constexpr float POTION_MIN_DIST = 2.0f;
constexpr float POTION_THROW_TIME = 0.3f;
// How far past the front gate the hero must stand before it shuts.
constexpr float INSIDE_MARGIN = 1.0f;

void notify(const Component& part, const std::string& text)
{
    if (LevelDisplay* display = ScopeOf(part).Get<LevelDisplay>())
        display->ShowNotification(text, "");
}

void rename(const Component* part, std::string name)
{
    if (part)
        part->GetGameObject()->SetName(std::move(name));
}
} // namespace

void OgerLordQuest::Awake()
{
    // Made in Awake, ahead of Start and its zone callbacks, so that the boss's drop and
    // TriggerEnding share one key object.
    cageKey = std::make_shared<items::Key>();
}

void OgerLordQuest::Start()
{
    InitTriggerZones();
    InitGatesAndButtons();
    InitDescription();
}

void OgerLordQuest::InitTriggerZones()
{
    if (TriggerZone* zone = triggerZone.Get())
        zone->trigger = [this](TriggerZone& z, Player& p) { TriggerEnding(z, p); };
    if (TriggerZone* zone = triggerZonePotion.Get())
        zone->trigger = [this](TriggerZone& z, Player& p) { GivePotion(z, p); };
}

// Not the engine's listing of the whole scene, whose order follows creation
// and which holds the level's other doors: the front gate is the nearest
// door outside the set piece, the rest come in the set piece's order.
void OgerLordQuest::InitGatesAndButtons()
{
    gates.clear();
    buttonGroups = {};
    frontGate = findFrontGate();
    // The front gate takes index 0 even when none was found, so gates[pair] is the set piece's
    // gate of that number.
    gates.push_back(frontGate);
    rename(frontGate.Owner(), "Front Gate");
    for (ArenaGate* gate : GetGameObject()->GetComponentsInChildren<ArenaGate>(true))
    {
        // These gates must wait for their button group and not open by themselves.
        gate->SetAutoOpen(false);
        gates.emplace_back(gate);
        rename(gates.back().Owner(), "Gate " + std::to_string(gates.size() - 1));
    }

    std::vector<ArenaButton*> found = GetGameObject()->GetComponentsInChildren<ArenaButton>(true);
    std::vector<std::shared_ptr<ButtonGroup>> groups;
    std::vector<PartRef<ArenaButton>> running;
    // Pair 1 takes found[0] and found[1], pair 2 takes found[2] and found[3]. The loop condition
    // leaves out a single button at the end.
    for (size_t pair = 1; pair * 2 <= found.size(); ++pair)
    {
        if (pair >= gates.size())
        {
            LogWarning("The arena has more button pairs than gates; the rest open nothing");
            break;
        }
        // The list is not cleared between pairs and each group gets a copy of it so far: the first
        // group needs 2 buttons, the second 4, the third 6.
        for (ArenaButton* button : {found[pair * 2 - 2], found[pair * 2 - 1]})
        {
            running.emplace_back(button);
            rename(running.back().Owner(), "Button Group " + std::to_string(pair));
        }
        auto group = std::make_shared<ButtonGroup>(ScopeOf(*this), gates[pair], running);
        group->allButtonsPressed.Add([this](ButtonGroup& solved) { Group_allButtonsPressed(solved); });
        groups.push_back(std::move(group));
    }
    // Pushed in reverse, so the first pair's group lies on top and is solved first.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        buttonGroups.push(*it);
}

void OgerLordQuest::InitDescription()
{
    XpathHelper* texts = ScopeOf(*this).Find<XpathHelper>().Get();
    if (!texts)
        return;
    const std::string root = "ingameGui/notifications/bossfightActIII/";
    firstGateHasOpenedText = texts->GetLangRoot(root + "aGateHasOpened");
    anotherGateHasOpenedText = texts->GetLangRoot(root + "anotherGateHasOpened");
    lastGateHasOpenedText = texts->GetLangRoot(root + "lastGateHasOpened");
    takeThisPotionText = texts->GetLangRoot(root + "takeThisPotion");
}

PartRef<ArenaGate> OgerLordQuest::findFrontGate() const
{
    World* world = GetGameObject()->GetWorld();
    if (!world)
        return {};
    const Vec3 here = GetTransform()->Position();
    const Transform* own = GetTransform();
    ArenaGate* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (ArenaGate* gate : world->FindObjectsOfType<ArenaGate>(true))
    {
        const Component* part = dynamic_cast<const Component*>(gate);
        // Gates below this object belong to the set piece and can't be the front gate.
        if (!part || part->GetTransform()->IsChildOf(own))
            continue;
        const float distance = glm::distance(part->GetTransform()->Position(), here);
        if (distance < best)
        {
            best = distance;
            nearest = gate;
        }
    }
    return PartRef<ArenaGate>(nearest);
}

void OgerLordQuest::Update()
{
    if (frontGateClosing && heroInsideArena())
        shutFrontGate();
    // Only the top group is polled, so the gates open in order although the groups share buttons.
    if (buttonGroups.empty())
        return;
    // Kept alive while its event may pop it.
    std::shared_ptr<ButtonGroup> active = buttonGroups.top();
    active->UpdateUnit(ScopeOf(*this));
}

void OgerLordQuest::Group_allButtonsPressed(ButtonGroup& group)
{
    // Only the group now on top may open a gate and pop the stack.
    if (buttonGroups.empty() || buttonGroups.top().get() != &group)
        return;
    gatesOpen += 1.0f;
    // A solved group must not report again.
    group.allButtonsPressed.Clear();
    if (ArenaGate* gate = group.gate.Get())
        gate->openGate(true);
    // Keeps the group alive past the pop, as it is still reset below.
    std::shared_ptr<ButtonGroup> solved = buttonGroups.top();
    buttonGroups.pop();
    // After the last group the buttons are left as they are, since no further round needs them.
    if (buttonGroups.empty())
    {
        LastGateHasOpened();
        return;
    }
    notify(*this, noGateOpened ? firstGateHasOpenedText : anotherGateHasOpenedText);
    noGateOpened = false;
    // The next group contains these same buttons, so they rewind and must all be pressed anew
    // together with its own pair.
    solved->Reset();
}

void OgerLordQuest::LastGateHasOpened()
{
    notify(*this, lastGateHasOpenedText);
}

// The side of the front gate the director stands on is the arena's.
bool OgerLordQuest::heroInsideArena() const
{
    const Component* gate = frontGate.Owner();
    UnitManager* units = UnitManager::Of(*this);
    const Player* hero = units ? units->Hero() : nullptr;
    if (!gate || !hero)
        return false;
    const Transform* door = gate->GetTransform();
    const Vec3 across = door->Forward();
    const float arenaSide = glm::dot(GetTransform()->Position() - door->Position(), across);
    const float heroSide = glm::dot(hero->GetTransform()->Position() - door->Position(), across);
    // Equal signs mean the same side, whichever way the door faces. With the director at -12, a
    // hero at -3 gives 36 and counts as inside; at -0.5 he is still within the margin and does
    // not.
    return arenaSide * heroSide > 0.0f && std::abs(heroSide) > INSIDE_MARGIN;
}

void OgerLordQuest::CloseFirstGate()
{
    // The search in Start may have come before the door existed, so it is repeated here.
    if (!frontGate)
        frontGate = findFrontGate();
    // Shut in front of a hero still outside, it would lock him out for good.
    frontGateClosing = true;
    // Shuts at once if the hero is already in; otherwise the flag stays set and Update tries again
    // each frame.
    if (heroInsideArena())
        shutFrontGate();
}

void OgerLordQuest::shutFrontGate()
{
    frontGateClosing = false;
    if (ArenaGate* gate = frontGate.Get())
    {
        gate->closeGate(true);
        // Keeps the shut gate from opening by itself again.
        gate->SetAutoOpen(false);
    }
}

void OgerLordQuest::PlayCageUnlockSound()
{
    if (AudioHandler* audio = GetComponent<AudioHandler>())
        audio->Play(SoundType::Custom, GetTransform()->Position());
}

void OgerLordQuest::GivePotion(TriggerZone&, Player&)
{
    // The potion is given once, and not after the dwarf is free.
    if (elderDwarfState != ElderDwarfState::IsCaged)
        return;
    elderDwarfState = ElderDwarfState::HasGivenPotion;
    notify(*this, takeThisPotionText);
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
    // The potion flies from the cage's zone, or from the director if that zone is missing.
    Vec3 at = cage ? cage->GetTransform()->Position() : GetTransform()->Position();
    GameObject* thrown = world->Instantiate(prefab, at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* flight = thrown->AddComponent<ThrowTowardsPlayer>();
    flight->minDist = POTION_MIN_DIST;
    flight->throwTime = POTION_THROW_TIME;
    // The drop's own duration is matched to the flight, so both end together.
    if (DroppingObject* dropping = thrown->GetComponentInChildren<DroppingObject>())
        dropping->throwDuration = POTION_THROW_TIME;
}

void OgerLordQuest::TriggerEnding(TriggerZone&, Player&)
{
    // The potion is no condition here: a hero with the key can free the dwarf straight from the
    // caged state.
    if (elderDwarfState == ElderDwarfState::IsFree || !cageKey || !cageKey->IsCarriedByPlayer())
        return;
    // Set before the cutscene, so stepping into the zone again can't start the outro twice.
    elderDwarfState = ElderDwarfState::IsFree;
    World* world = GetGameObject()->GetWorld();
    Cutscene* outro = FindLevelCutscene(world, LevelServices::SceneCutscene::ActIIIOutro);
    if (qg::GameplayCam* cam = GameplayCam::Find(world))
        cam->PlayCutscene(outro);
}

void OgerLordQuest::RemapReferences(const ObjectMap& map)
{
    map.Remap(triggerZone);
    map.Remap(triggerZonePotion);
}

} // namespace qg
