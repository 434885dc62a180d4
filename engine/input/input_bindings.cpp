/*
 * Keeps named key sets in a list that is searched in order by exact, case-sensitive name; Defaults
 * fills it through Set.
 */
#include "engine/input/input_bindings.h"

namespace qg
{

InputBindings InputBindings::Defaults()
{
    InputBindings table;
    table.Set("Fire1", {Key::J, Key::LeftCtrl});
    table.Set("Fire2", {Key::K, Key::Space});
    table.Set("Fire3", {Key::L, Key::E});
    // Space also belongs to Fire2, so one press of it answers to both names.
    table.Set("Submit", {Key::Return, Key::KeypadEnter, Key::Space});
    table.Set("VerticalKeys", {Key::W, Key::Up}, {Key::S, Key::Down});
    table.Set("HorizontalKeys", {Key::D, Key::Right}, {Key::A, Key::Left});
    return table;
}

void InputBindings::Set(std::string name, std::vector<Key> positive, std::vector<Key> negative)
{
    for (InputBinding& b : bindings)
        if (b.name == name)
        {
            b.positive = std::move(positive);
            b.negative = std::move(negative);
            return;
        }
    bindings.push_back({std::move(name), std::move(positive), std::move(negative)});
}

// The pointer may dangle once Set appends a new name, since the vector can reallocate; fetch it
// again rather than store it.
const InputBinding* InputBindings::Find(std::string_view name) const
{
    for (const InputBinding& b : bindings)
        if (b.name == name)
            return &b;
    return nullptr;
}

} // namespace qg
