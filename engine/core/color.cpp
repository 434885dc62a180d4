/*
 * Builds colours from bytes or hex text, both scaled to 0..1 by FromBytes, and blends them channel
 * by channel, alpha included.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qg
{

Color Color::FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

bool Color::FromHex(const char* text, Color& out)
{
    if (!text)
        return false;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8)
        return false;
    // Six digits leave alpha at 255, opaque. Each pair makes one byte: "80" gives 8 * 16 + 0 =
    // 128. A bad digit returns before out is written.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n; i += 2)
    {
        int value = 0;
        for (size_t k = i; k < i + 2; ++k)
        {
            char c = text[k];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        bytes[i / 2] = uint8_t(value);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t)
{
    // t outside 0..1 extrapolates: from 0.2 to 0.4 at t 1.5 gives 0.5.
    return from + (to - from) * t;
}

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

} // namespace qg
