/*
 * Tests two names for equality without regard to letter case, comparing sizes first so that
 * std::equal cannot run past the end of b.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace qg
{

// ASCII comparison for key, button and binding names.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  // std::tolower needs a value that fits unsigned
                                                  // char, and a plain char may be negative.
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

} // namespace qg
