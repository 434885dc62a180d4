/*
 * Holds the fixed table of named faces and the arithmetic for judging how readable one colour is
 * on another. Face searches the table by name; ContrastRatio builds on RelativeLuminance, which
 * first undoes the sRGB curve of each channel.
 */
#include "engine/paint/paint_palette.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
// Splits 0xRRGGBB into opaque 0..1 channels: 0x8a5530 has red 0x8a = 138, so r is 138 / 255, about
// 0.54.
constexpr Color hex(unsigned rgb)
{
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f,
            1.0f};
}

// Decodes one sRGB channel to linear light, since luminance weights apply only to linear values.
// Near black the curve is a straight line.
float linear(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
} // namespace

// The first entry doubles as the fallback for unknown names, so "normal" must stay first.
// "pressed" and "slot" run from dark to light, the reverse of the other faces, which makes them
// look sunken.
const std::vector<PaintFace>& PaintPalette::Faces()
{
    // Leather browns for buttons, darker and greyer states, the forge's metals.
    static const std::vector<PaintFace> faces = {
        {"normal", hex(0x8a5530), hex(0x4f2d17), hex(0x24150b), hex(0xfbefd2)},
        {"pressed", hex(0x4a2a16), hex(0x6a3f22), hex(0x1c1009), hex(0xfbefd2)},
        {"dark", hex(0x3c4048), hex(0x23262c), hex(0x111216), hex(0xeeeae2)},
        {"locked", hex(0x5a5650), hex(0x3a3733), hex(0x1d1b19), hex(0xe4ded4)},
        {"equipped", hex(0x487230), hex(0x2a4a1b), hex(0x14240c), hex(0xfbf4dc)},
        {"copper", hex(0x9c5530), hex(0x7a3a1a), hex(0x3a1a0a), hex(0xfff6e6)},
        {"silver", hex(0xe1e5ea), hex(0xa1a8b3), hex(0x4c525c), hex(0x17191d)},
        {"gold", hex(0xf6d36a), hex(0xc08e2c), hex(0x5c3f0c), hex(0x221503)},
        {"panel", hex(0x4a3a2e), hex(0x2c221b), hex(0x130d09), hex(0xf3e6c8)},
        {"window", hex(0x3a2d24), hex(0x211913), hex(0x0e0907), hex(0xf3e6c8)},
        {"notice", hex(0x2e241d), hex(0x1a1410), hex(0x0b0806), hex(0xf5c85c)},
        {"parchment", hex(0xf0e0b8), hex(0xdcc391), hex(0x8a6a3c), hex(0x3a2412)},
        {"slot", hex(0x2a2420), hex(0x3a322b), hex(0x0d0a08), hex(0xf3e6c8)},
        {"fire", hex(0xa8401a), hex(0x5e1c0a), hex(0x2a0c04), hex(0xfff0dc)},
        {"ice", hex(0x2e6f9a), hex(0x173a58), hex(0x0a1a2a), hex(0xf0f8ff)},
        {"vampire", hex(0x7a1830), hex(0x3e0a18), hex(0x1e040a), hex(0xfbe8ec)},
    };
    return faces;
}

const PaintFace& PaintPalette::Face(std::string_view name)
{
    const auto& faces = Faces();
    auto it = std::find_if(faces.begin(), faces.end(), [name](const PaintFace& f) { return f.name == name; });
    return it == faces.end() ? faces.front() : *it;
}

float RelativeLuminance(const Color& c)
{
    // Clamping keeps the luminance within 0..1, and with it the contrast ratio within its limits.
    // Alpha is ignored.
    return 0.2126f * linear(std::clamp(c.r, 0.0f, 1.0f)) + 0.7152f * linear(std::clamp(c.g, 0.0f, 1.0f)) +
           0.0722f * linear(std::clamp(c.b, 0.0f, 1.0f));
}

float ContrastRatio(const Color& a, const Color& b)
{
    // Putting the lighter colour on top makes the argument order irrelevant. White on black gives
    // 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor above zero.
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

} // namespace qg
