#pragma once

#include "engine/assets/image.h"
#include "engine/core/color.h"

#include <cairo.h>

namespace qg
{

// A Cairo image surface to paint on, read back as an Image (straight alpha,
// rows from the top). A surface that cannot be made leaves Ok() false and
// every painting call on Context() harmless.
class PaintCanvas
{
public:
    PaintCanvas(int width, int height);
    ~PaintCanvas();
    PaintCanvas(const PaintCanvas&) = delete;
    PaintCanvas& operator=(const PaintCanvas&) = delete;

    bool Ok() const { return ok; }
    int Width() const { return width; }
    int Height() const { return height; }
    cairo_t* Context() const { return cr; }

    Image ToImage() const;

private:
    int width;
    int height;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    bool ok = false;
};

inline void SetSource(cairo_t* cr, const Color& c, float alphaScale = 1.0f)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alphaScale);
}

inline void AddStop(cairo_pattern_t* p, double offset, const Color& c, float alphaScale = 1.0f)
{
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a * alphaScale);
}

} // namespace qg
