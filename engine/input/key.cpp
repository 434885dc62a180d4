/*
 * Converts between keys and their names through one table indexed by the enum's value, so the
 * table must list the names in the order of Key.
 */
#include "engine/input/key.h"

#include "engine/input/ignore_case.h"

#include <array>

namespace qg
{

namespace
{
const std::array<std::string_view, KEY_COUNT>& names()
{
    // Key::A is 1 and finds "A", Key::Num0 is 27 and finds "Num0"; a name left out would shift the
    // later ones and leave an empty entry at the end.
    static const std::array<std::string_view, KEY_COUNT> table = {
        "None",     "A",      "B",      "C",           "D",          "E",        "F",         "G",
        "H",        "I",      "J",      "K",           "L",          "M",        "N",         "O",
        "P",        "Q",      "R",      "S",           "T",          "U",        "V",         "W",
        "X",        "Y",      "Z",      "Num0",        "Num1",       "Num2",     "Num3",      "Num4",
        "Num5",     "Num6",   "Num7",   "Num8",        "Num9",       "F1",       "F2",        "F3",
        "F4",       "F5",     "F6",     "F7",          "F8",         "F9",       "F10",       "F11",
        "F12",      "Escape", "Return", "KeypadEnter", "Space",      "Tab",      "Backspace", "Up",
        "Down",     "Left",   "Right",  "LeftShift",   "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",
        "RightAlt",
    };
    return table;
}
} // namespace

std::optional<Key> KeyFromName(std::string_view name)
{
    const auto& table = names();
    // Starts at 1, so the text "None" gives no key at all.
    for (int i = 1; i < KEY_COUNT; ++i)
        if (EqualsIgnoringCase(table[size_t(i)], name))
            return Key(i);
    return std::nullopt;
}

std::string_view KeyName(Key key)
{
    int i = int(key);
    // Key::Count is stopped here too, as it lies one past the table.
    if (i < 0 || i >= KEY_COUNT)
        return "None";
    return names()[size_t(i)];
}

} // namespace qg
