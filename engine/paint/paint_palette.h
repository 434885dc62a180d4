#pragma once

#include "engine/core/color.h"

#include <string_view>
#include <vector>

namespace qg
{

// The painted kit's colours, as they show on screen (sRGB, 0..1).
struct PaintFace
{
    std::string_view name;
    Color top; // the face's gradient, lit from above
    Color bottom;
    Color rim;     // the bevel's outer edge
    Color caption; // the text drawn on this face
};

// The one palette of every painted sprite. A face's caption keeps a contrast
// of at least MIN_CAPTION_CONTRAST against both ends of its gradient.
namespace PaintPalette
{
inline constexpr float MIN_CAPTION_CONTRAST = 4.5f;

inline constexpr Color INK{0.10f, 0.07f, 0.05f};       // outlines and deep shadow
inline constexpr Color TRIM{0.85f, 0.65f, 0.30f};      // gilt edges of frames
inline constexpr Color TRIM_DARK{0.45f, 0.30f, 0.12f}; // the trim's shaded side
inline constexpr Color HIGHLIGHT{1.0f, 0.96f, 0.85f};  // bevel light
inline constexpr Color ICON{0.97f, 0.92f, 0.80f};      // icon glyphs on dark faces
inline constexpr Color HEALTH{0.80f, 0.13f, 0.12f};
inline constexpr Color MANA{0.16f, 0.42f, 0.88f};
inline constexpr Color EXPERIENCE{0.93f, 0.74f, 0.20f};
inline constexpr Color PROGRESS{0.40f, 0.72f, 0.25f};
inline constexpr Color FIRE{0.93f, 0.40f, 0.10f};
inline constexpr Color FROST{0.45f, 0.80f, 0.95f};
inline constexpr Color BLOOD{0.62f, 0.08f, 0.22f};
inline constexpr Color PARCHMENT{0.91f, 0.83f, 0.64f};
inline constexpr Color PARCHMENT_EDGE{0.70f, 0.55f, 0.33f};

// Faces by name; Face() falls back to the first ("normal").
const std::vector<PaintFace>& Faces();
const PaintFace& Face(std::string_view name);
} // namespace PaintPalette

// WCAG relative luminance of an sRGB colour and the contrast ratio of two
// (1 to 21, the same either way round).
float RelativeLuminance(const Color& c);
float ContrastRatio(const Color& a, const Color& b);

} // namespace qg
