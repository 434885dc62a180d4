#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class CharacterLevel;
class UiLabel;
class UiSprite;

// The hero's progress to the next level, with the level number.
class ExperienceBar : public Component
{
public:
    QG_COMPONENT(ExperienceBar)

    Ref<UiSprite> bar;
    Ref<UiLabel> levelText;

    // Follows the level's experience; the hero's own level when none is given.
    void Follow(CharacterLevel* level);
    void UpdateDisplay();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    CharacterLevel* level = nullptr;
    bool followsHeroLevel = false;
    HandlerId gained = 0;
};

} // namespace qg
