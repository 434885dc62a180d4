#pragma once

#include "enemies/bosses/arena_parts.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "world/loot/inventory.h"

#include <memory>
#include <stack>
#include <string>
#include <vector>

namespace qg
{

class ButtonGroup;
class Player;
class TriggerZone;

// The director of the act III arena around the ogre lord. The greeting
// shuts the front gate behind the hero; the arena's own gates open one
// after another, each once every hit button of a growing set is pressed.
// The caged elder dwarf throws the hero a potion when first near and is
// freed by the outro cutscene once the hero brings the cage key the ogre
// lord drops. Its progress is the share of opened gates.
//
// The arena's gates and hit buttons are those below the director's object,
// in the order the set piece lists them; the front gate is the level's
// door nearest the director, the one the hero came in by.
class OgerLordQuest : public Component
{
public:
    QG_COMPONENT(OgerLordQuest)

    enum class ElderDwarfState : int32_t
    {
        IsCaged = 0,
        HasGivenPotion = 1,
        IsFree = 2
    };

    // The sets still to solve; the top one is active.
    std::stack<std::shared_ptr<ButtonGroup>> buttonGroups;
    // The front gate first, then the arena's own gates.
    std::vector<PartRef<ArenaGate>> gates;
    PartRef<ArenaGate> frontGate;
    bool noGateOpened = true;
    float gatesOpen = 0.0f;
    std::shared_ptr<items::Key> cageKey;
    Ref<TriggerZone> triggerZone;
    Ref<TriggerZone> triggerZonePotion;
    // The potion pick-up thrown to the hero (a path below "Models/").
    std::string DamagePotion;
    ElderDwarfState elderDwarfState = ElderDwarfState::IsCaged;
    std::string firstGateHasOpenedText, anotherGateHasOpenedText, lastGateHasOpenedText, takeThisPotionText;

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

    float QuestProgress() const { return gatesOpen / 3.0f; }
    // Shuts the front gate for good once the hero is inside the arena.
    void CloseFirstGate();
    void PlayCageUnlockSound();

private:
    void InitTriggerZones();
    void InitGatesAndButtons();
    void InitDescription();
    void Group_allButtonsPressed(ButtonGroup& group);
    void LastGateHasOpened();
    void GivePotion(TriggerZone& zone, Player& hero);
    void TriggerEnding(TriggerZone& zone, Player& hero);
    void ThrowObjectTowardsPlayer(const GameObject& prefab);
    PartRef<ArenaGate> findFrontGate() const;
    bool heroInsideArena() const;
    void shutFrontGate();

    // The greeting came while the hero was still outside the front gate.
    bool frontGateClosing = false;
};

} // namespace qg
