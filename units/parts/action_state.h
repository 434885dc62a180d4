#pragma once

#include <string_view>

namespace qg
{

// The action a unit is in, published by its behaviour and read by every
// other part.
enum class ActionState
{
    Sleep = 0,
    Run = 1,
    Idle = 2,
    Attack = 3,
    AttackCooldown = 4,
    Hit = 5,
    Wait = 6,
    Dead = 7,
    Dash = 8,
    Panic = 9,
    Birth = 10,
    Freeze = 11,
    Cast = 12
};

// The member of that exact name (case included); false for any other name.
bool TryParseActionState(std::string_view name, ActionState& result);
const char* ActionStateName(ActionState state);

} // namespace qg
