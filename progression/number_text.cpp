/*
 * Turns a float into short display text through a local 32-character buffer.
 */
#include "progression/number_text.h"

#include <cstdio>

namespace qg
{

std::string NumberText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(value));
    return text;
}

} // namespace qg
