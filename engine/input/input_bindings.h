#pragma once

#include "engine/input/key.h"

#include <string>
#include <string_view>
#include <vector>

namespace qg
{

// A named button or axis: held while any of its keys is held; as an axis it
// reads +1 for a positive key, -1 for a negative one, 0 for both or none.
struct InputBinding
{
    std::string name;
    std::vector<Key> positive;
    std::vector<Key> negative;
};

// The table of named buttons and axes.
class InputBindings
{
public:
    // "Fire1" J or LeftCtrl (attack), "Fire2" K or Space (dash), "Fire3" L or E
    // (emblem), "Submit" Return, KeypadEnter or Space, "VerticalKeys" W/Up and
    // S/Down, "HorizontalKeys" D/Right and A/Left.
    static InputBindings Defaults();

    // Replaces a binding of the same name.
    void Set(std::string name, std::vector<Key> positive, std::vector<Key> negative = {});
    const InputBinding* Find(std::string_view name) const;
    const std::vector<InputBinding>& All() const { return bindings; }

private:
    std::vector<InputBinding> bindings;
};

} // namespace qg
