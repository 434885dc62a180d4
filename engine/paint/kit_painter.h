#pragma once

#include "engine/assets/image.h"
#include "engine/paint/paint_table.h"

#include <string>

namespace qg
{

class IconSet;

struct PaintedSprite
{
    Image image;
    float border = 0.0f;        // in pixels, for slicing
    float pixelsPerUnit = 1.0f; // the style's scale
};

// Paints the sprites of the interface kit. Kinds:
//   button, panel, window, slot (plates; face)     parchment (a tiling sheet)
//   bar, barback, marker (capsules; tint)          ring, knob, compass, needle
//   check, arrow, treearrow (variant: linear, split, join), decal, outline,
//   cooldown, glow, mark, socket, chain (links hanging top to bottom)
//   icon (a plate with an icon), badge (an icon alone, outlined), picture
// An unknown kind paints a plate. Nothing of the name is written on it.
class KitPainter
{
public:
    KitPainter(const PaintTable& table, const IconSet& icons) : table(table), icons(icons) {}

    // A missing icon or a surface that cannot be made logs one warning
    // naming the sprite and paints a plain face.
    PaintedSprite Paint(const std::string& name, const PaintStyle& style) const;
    // A plate of the normal face, for names the table does not list.
    PaintedSprite PaintPlain(const std::string& name, int width, int height) const;

private:
    const PaintTable& table;
    const IconSet& icons;
};

} // namespace qg
