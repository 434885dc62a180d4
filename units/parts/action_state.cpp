/*
 * Converts unit actions to text names and back through one table indexed by the enum's number.
 */
#include "units/parts/action_state.h"

#include <array>

namespace qg
{
namespace
{
// The order must follow the enum's values: Attack is 3, so "Attack" sits at index 3. A new action
// needs its name at its own index.
constexpr std::array<const char*, 13> names = {"Sleep", "Run",  "Idle",  "Attack", "AttackCooldown",
                                               "Hit",   "Wait", "Dead",  "Dash",   "Panic",
                                               "Birth", "Freeze", "Cast"};
}

bool TryParseActionState(std::string_view name, ActionState& result)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
        {
            result = ActionState(int(i));
            return true;
        }
    return false;
}

const char* ActionStateName(ActionState state)
{
    int i = int(state);
    return i >= 0 && i < int(names.size()) ? names[size_t(i)] : "";
}

} // namespace qg
