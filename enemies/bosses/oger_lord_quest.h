#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "world/loot/inventory.h"

#include <functional>
#include <memory>
#include <string>

namespace qg
{

class Player;
class TriggerZone;

// The director of the act III arena around the ogre lord: the front gate
// the greeting closes, the caged elder dwarf who throws the hero a potion
// when first near and is freed by the outro cutscene once the hero brings
// the cage key the ogre lord drops; its progress is the share of opened
// gates.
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

    // What the arena's gates do; set at start-up by the folder that has
    // gates. Unset: no gate moves.
    struct Gates
    {
        std::function<void(OgerLordQuest&)> closeFrontGate;
    };
    static Gates& Links();

    std::shared_ptr<items::Key> cageKey;
    Ref<TriggerZone> triggerZone;
    Ref<TriggerZone> triggerZonePotion;
    // The potion pick-up thrown to the hero (a path below "Models/").
    std::string DamagePotion;
    ElderDwarfState elderDwarfState = ElderDwarfState::IsCaged;
    float gatesOpen = 0.0f;
    bool noGateOpened = true;
    std::string firstGateHasOpenedText, anotherGateHasOpenedText, lastGateHasOpenedText, takeThisPotionText;

    void Awake() override;
    void Start() override;
    void RemapReferences(const ObjectMap& map) override;

    float QuestProgress() const { return gatesOpen / 3.0f; }
    void CloseFirstGate();
    void PlayCageUnlockSound();

private:
    void GivePotion(TriggerZone& zone, Player& hero);
    void TriggerEnding(TriggerZone& zone, Player& hero);
    void ThrowObjectTowardsPlayer(const GameObject& prefab);
};

} // namespace qg
