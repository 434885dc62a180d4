#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class EmblemSkill;
class PlayerSpells;
class UiSprite;

// The hero's mana with a marker between every two casts of the current skill.
class ManaBar : public Component
{
public:
    QG_COMPONENT(ManaBar)

    static constexpr float BAR_LENGTH = 215.0f;

    Ref<UiSprite> bar;
    Ref<GameObject> markerParent; // its first child stays when the markers are rebuilt
    Ref<GameObject> marker;

    // Joins the mana's events and the equipping of skills, and shows the
    // mana with the markers of the equipped skill.
    void AwakeUnit(PlayerSpells* spells);
    void SetMarkersForSkill(const EmblemSkill* skill);
    // Casts of the skill per full mana; none for a skill that drains mana over time.
    void SetMarkersForSkill(int castTimesPerFullMana, bool costsManaOverTime);
    void UpdateElement();
    void OnManaValueChanged() { UpdateElement(); }
    void OnManaGotFull() { UpdateElement(); }

    void OnDestroy() override { leave(); }
    void RemapReferences(const ObjectMap& map) override;

private:
    void leave();

    // The hero may go before the bar (a developer restart).
    Ref<PlayerSpells> playerSpells;
    HandlerId valueChanged = 0;
    HandlerId gotFull = 0;
    HandlerId skillEquipped = 0;
};

} // namespace qg
