#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"

namespace qg
{

class GameObject;
class UiLabel;

// The currency bar of the menu screens: the player's gold, skill points and
// keys, each written into a normal and a highlight label.
class GoldBar : public Component
{
public:
    QG_COMPONENT(GoldBar)

    Ref<GameObject> gold;
    Ref<GameObject> skillPoints;
    Ref<UiLabel> goldLabel;
    Ref<UiLabel> goldLabelHiLite;
    Ref<UiLabel> skillPointsLabel;
    Ref<UiLabel> skillPointsLabelHiLite;
    Ref<UiLabel> keysLabel;
    Ref<UiLabel> keysLabelHiLite;

    void Start() override { UpdateAll(); }

    void UpdateAll();
    void UpdateGold();
    void UpdateSkillPoints();
    void UpdateKeys();

    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
