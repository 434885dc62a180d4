#pragma once

#include "engine/core/color.h"
#include "engine/paint/paint_palette.h"

#include <cairo.h>

namespace qg
{

// The painted kit's building blocks, in the pixels of the context.
namespace KitShapes
{
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A bevelled plate: shadow, rim, optional gilt trim, shaded face, highlight.
void Plate(cairo_t* cr, double x, double y, double w, double h, double r, const PaintFace& face, bool trim,
           double unit);
// A recessed slot: dark inside with an inner shadow and a thin rim.
void Recess(cairo_t* cr, double x, double y, double w, double h, double r, double unit);
// A glossy capsule of one colour.
void Capsule(cairo_t* cr, double x, double y, double w, double h, const Color& colour, double unit);
void Chevron(cairo_t* cr, double cx, double cy, double size, double angle, const Color& fill, double unit);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
Color Shade(const Color& c, float factor); // lighter above 1, darker below
} // namespace KitShapes

} // namespace qg
