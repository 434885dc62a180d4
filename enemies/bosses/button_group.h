#pragma once

#include "enemies/bosses/arena_parts.h"
#include "engine/core/event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qg
{

class Context;

// One set of an arena's hit buttons with the gate it opens: once every
// button of the set is pressed it raises its event; meanwhile each change
// in the count of pressed buttons tells how many remain.
class ButtonGroup
{
public:
    // Takes its notices' texts from the scope's game data.
    ButtonGroup(const Context& scope, PartRef<ArenaGate> gate, std::vector<PartRef<ArenaButton>> buttons);

    // The remaining count shows on the scope's level display.
    void UpdateUnit(const Context& scope) { CheckAllButtons(scope); }
    void CheckAllButtons(const Context& scope);
    // Every button rewinds and the count starts again.
    void Reset();

    PartRef<ArenaGate> gate;
    std::vector<PartRef<ArenaButton>> buttons;
    int32_t buttonsPressed = 0;
    std::string oneRemainingText;
    std::string remainingText;
    Event<ButtonGroup&> allButtonsPressed;

private:
    std::string remainingNotice(int remaining) const;
};

} // namespace qg
