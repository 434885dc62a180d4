#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class ButtonHandler;
class GameObject;
class UiLabel;

// The labels of a bonus entry of the level menu (random level, new game plus).
class LevelBonusButton : public Component
{
public:
    QG_COMPONENT(LevelBonusButton)

    Ref<UiLabel> nameLabel;
    Ref<UiLabel> descriptionLabel;
    Ref<ButtonHandler> button;

    void RemapReferences(const ObjectMap& map) override;
};

// The random-level entry: a bar and labels for the streak towards its target.
class LevelBonusButtonRandom : public LevelBonusButton
{
public:
    QG_COMPONENT(LevelBonusButtonRandom)

    Ref<GameObject> progressBar; // scaled along x
    Ref<UiLabel> progressLevelLabel;

    void Start() override;
    // The bar's share of its full scale for a streak; 0 (bar hidden) without a target.
    static float StreakShare(int streak, int target);

    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
