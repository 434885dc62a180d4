/*
 * Wraps a Cairo surface and context for painting, then converts the result to an Image. The
 * constructor decides once whether the canvas is usable, and ToImage checks that flag before
 * touching pixel memory.
 */
#include "engine/paint/paint_canvas.h"

#include <algorithm>

namespace qg
{

PaintCanvas::PaintCanvas(int w, int h) : width(std::max(0, w)), height(std::max(0, h))
{
    // A zero or negative size still gets a one-pixel surface to paint on, while ok stays false and
    // ToImage returns early.
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
    cr = cairo_create(surface);
    ok = width > 0 && height > 0 && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
         cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
}

PaintCanvas::~PaintCanvas()
{
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

Image PaintCanvas::ToImage() const
{
    Image image(width, height, Color::Clear());
    if (!ok)
        return image;
    // Cairo may defer drawing, so it must be flushed before the memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t>& out = image.Pixels();
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        uint8_t* dst = &out[size_t(y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x)
        {
            // Premultiplied native-endian ARGB to straight RGBA.
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint8_t* d = dst + size_t(x) * 4;
            if (a == 0)
            {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            // Divides alpha back out, rounding to nearest: a stored 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. The cap covers a channel stored above its alpha.
            auto un = [a](uint32_t c) { return uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
            d[0] = un((p >> 16) & 0xff);
            d[1] = un((p >> 8) & 0xff);
            d[2] = un(p & 0xff);
            d[3] = uint8_t(a);
        }
    }
    return image;
}

} // namespace qg
