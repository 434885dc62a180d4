#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <functional>

namespace qg
{

class ButtonHandler;
class PlayerStats;

// A button of the level menu that jumps to one act; dark until the act is reached.
class LevelMenuActButton : public Component
{
public:
    QG_COMPONENT(LevelMenuActButton)

    Ref<ButtonHandler> button;
    int actIndex = 0;
    bool isEnabled = true;
    std::function<void(int actIndex)> OnActSelect;

    void Init(int index);
    void ClickedButton();

    // Acts 0 to 3 are reached once the furthest unlocked level lies past the
    // one before them; any other index counts as unlocked.
    static bool IsUnlocked(int actIndex, const PlayerStats& stats);

    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
