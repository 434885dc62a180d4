/*
 * Draws the shapes that sprites are built from, straight onto a Cairo context. RoundedRect and
 * Star only lay a path, which the caller then fills, strokes or clips; the other shapes paint at
 * once, from the back layer to the front. Their unit is one interface unit in pixels, and line
 * widths grow with it but keep a minimum so they stay visible at small scales. Gradients are
 * destroyed once used, which is sound because the context holds its own reference while one is the
 * source.
 */
#include "engine/paint/kit_shapes.h"

#include "engine/paint/paint_canvas.h"

#include <algorithm>
#include <cmath>

namespace qg
{

// From 1 up the colour is mixed towards white by f - 1, which is full at 2; below 1 it is
// multiplied towards black. A channel of 0.5 becomes 0.65 at 1.3 and 0.275 at 0.55. Alpha stays as
// it is.
Color KitShapes::Shade(const Color& c, float f)
{
    if (f >= 1.0f)
    {
        float t = std::min(1.0f, f - 1.0f);
        return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
    }
    return {c.r * f, c.g * f, c.b * f, c.a};
}

void KitShapes::RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // The radius is held to half the shorter side, so opposite corners never cross: 10 by 4 with
    // radius 8 gets 2. Callers can therefore pass a radius that is too large.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new sub-path the first arc would be joined by a line to wherever the last path
    // ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// Nested layers, each smaller than the one beneath: shadow, rim, gilt if asked for, then face with
// gloss and bevel. The shadow is taken out of h, so all of it stays inside the given box. At 40 by
// 40 with unit 2 a trimmed plate has a face of 30 by 28.
void KitShapes::Plate(cairo_t* cr, double x, double y, double w, double h, double r, const PaintFace& face,
                      bool trim, double unit)
{
    double shadow = std::max(1.0, unit);
    // Drop shadow below, then the dark rim.
    RoundedRect(cr, x, y + shadow, w, h - shadow, r);
    SetSource(cr, PaintPalette::INK, 0.55f);
    cairo_fill(cr);
    h -= shadow;
    RoundedRect(cr, x, y, w, h, r);
    SetSource(cr, face.rim);
    cairo_fill(cr);

    double edge = std::max(1.0, unit);
    x += edge;
    y += edge;
    w -= 2 * edge;
    h -= 2 * edge;
    // The radius shrinks by as much as the sides move in, which keeps the corners concentric and
    // the rim even.
    r = std::max(0.0, r - edge);
    if (trim)
    {
        cairo_pattern_t* gilt = cairo_pattern_create_linear(0, y, 0, y + h);
        AddStop(gilt, 0.0, Shade(PaintPalette::TRIM, 1.25f));
        AddStop(gilt, 0.5, PaintPalette::TRIM);
        AddStop(gilt, 1.0, PaintPalette::TRIM_DARK);
        RoundedRect(cr, x, y, w, h, r);
        cairo_set_source(cr, gilt);
        cairo_fill(cr);
        cairo_pattern_destroy(gilt);
        double t = std::max(1.0, 1.5 * unit);
        x += t;
        y += t;
        w -= 2 * t;
        h -= 2 * t;
        r = std::max(0.0, r - t);
    }
    // On a tiny plate the rims can use up all the room; what is painted so far then stands as the
    // plate.
    if (w <= 0 || h <= 0)
        return;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0.0, face.top);
    AddStop(g, 1.0, face.bottom);
    RoundedRect(cr, x, y, w, h, r);
    cairo_set_source(cr, g);
    // The path is kept because the clip below takes it over, which holds gloss and bevel inside
    // the face.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);

    // Soft gloss on the upper half and a shade along the bottom.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(gloss, 0.0, PaintPalette::HIGHLIGHT, 0.22f);
    AddStop(gloss, 0.45, PaintPalette::HIGHLIGHT, 0.04f);
    AddStop(gloss, 0.7, PaintPalette::INK, 0.0f);
    AddStop(gloss, 1.0, PaintPalette::INK, 0.28f);
    cairo_set_source(cr, gloss);
    cairo_paint(cr);
    cairo_pattern_destroy(gloss);
    // The bevel: a light line inside the top edge, a dark one inside the bottom.
    double lw = std::max(1.0, unit);
    cairo_set_line_width(cr, lw);
    // Moved in by half the line width, so the whole line lies within the clip instead of losing
    // its outer half.
    RoundedRect(cr, x + lw / 2, y + lw / 2, w - lw, h - lw, std::max(0.0, r - lw / 2));
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(bevel, 0.0, PaintPalette::HIGHLIGHT, 0.55f);
    // Both colours are fully clear around the middle, so the change from light to dark does not
    // show on the sides.
    AddStop(bevel, 0.5, PaintPalette::HIGHLIGHT, 0.0f);
    AddStop(bevel, 0.51, PaintPalette::INK, 0.0f);
    AddStop(bevel, 1.0, PaintPalette::INK, 0.45f);
    cairo_set_source(cr, bevel);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
    cairo_restore(cr);
}

// Darker at the top than at the bottom, like a hollow lit from above, which makes it look sunk
// into the plate. The lip is clear down to 70% of the height, so its light shows only near the
// lower edge.
void KitShapes::Recess(cairo_t* cr, double x, double y, double w, double h, double r, double unit)
{
    RoundedRect(cr, x, y, w, h, r);
    SetSource(cr, PaintPalette::INK, 0.9f);
    cairo_fill(cr);
    double e = std::max(1.0, unit);
    RoundedRect(cr, x + e, y + e, w - 2 * e, h - 2 * e, std::max(0.0, r - e));
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0.0, Color(0.07f, 0.05f, 0.04f));
    AddStop(g, 1.0, Color(0.20f, 0.16f, 0.13f));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A thin light lip along the bottom edge.
    cairo_set_line_width(cr, std::max(1.0, unit * 0.75));
    RoundedRect(cr, x + e / 2, y + e / 2, w - e, h - e, r);
    cairo_pattern_t* lip = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(lip, 0.0, PaintPalette::INK, 0.0f);
    AddStop(lip, 0.7, PaintPalette::INK, 0.0f);
    AddStop(lip, 1.0, PaintPalette::TRIM, 0.55f);
    cairo_set_source(cr, lip);
    cairo_stroke(cr);
    cairo_pattern_destroy(lip);
}

void KitShapes::Capsule(cairo_t* cr, double x, double y, double w, double h, const Color& colour, double unit)
{
    // Half the height gives round ends; RoundedRect lowers it when the capsule is narrower than
    // high.
    double r = h / 2;
    RoundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0.0, Shade(colour, 1.45f));
    AddStop(g, 0.35, colour);
    AddStop(g, 1.0, Shade(colour, 0.55f));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The gloss stripe.
    double inset = std::max(1.0, unit);
    // Very low capsules have no room for a stripe. At 100 by 20 with unit 1 it starts 6 pixels in,
    // 88 wide and 6.4 high, clear of the round ends.
    if (h > 3 * inset)
    {
        RoundedRect(cr, x + r * 0.6, y + inset, std::max(0.0, w - r * 1.2), h * 0.32, h * 0.16);
        SetSource(cr, PaintPalette::HIGHLIGHT, 0.35f);
        cairo_fill(cr);
    }
}

void KitShapes::Chevron(cairo_t* cr, double cx, double cy, double size, double angle, const Color& fill,
                        double unit)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // Pointing right before the turn.
    cairo_move_to(cr, size * 0.55, 0);
    cairo_line_to(cr, -size * 0.35, -size * 0.5);
    cairo_line_to(cr, -size * 0.15, 0);
    cairo_line_to(cr, -size * 0.35, size * 0.5);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(1.5, 2.0 * unit));
    SetSource(cr, PaintPalette::INK);
    // The ink goes first and the fill covers its inner half, so a line of two units shows as an
    // outline of one.
    cairo_stroke_preserve(cr);
    // The gradient is set in the turned axes, so the light side turns with the arrow: pointing
    // right it is on top, pointing up it is on the left.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -size / 2, 0, size / 2);
    AddStop(g, 0.0, Shade(fill, 1.3f));
    AddStop(g, 1.0, Shade(fill, 0.7f));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void KitShapes::Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points)
{
    for (int i = 0; i < points * 2; ++i)
    {
        // Corners alternate between the outer and inner radius, starting at the top and going
        // clockwise. Five points make ten corners, 36 degrees apart.
        double a = -M_PI / 2 + M_PI * i / points;
        double r = i % 2 == 0 ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

} // namespace qg
