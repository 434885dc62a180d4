/*
 * Turns a style record into a finished sprite: an image, a slicing border and a scale. Paint sizes
 * a canvas in whole pixels, picks one drawing branch by the style's kind, paints it back to front
 * with Cairo and copies the canvas out at the end. The branches share the unit size, the corner
 * radius, a seed made from the style and a flag that turns false when an icon fails. That flag is
 * read only after drawing; if it is down, the canvas is dropped and Paint runs once more with icon
 * and subject cleared. PaintPlain fills in a simple style and takes the same path.
 */
#include "engine/paint/kit_painter.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/paint/icon_set.h"
#include "engine/paint/illustration_painter.h"
#include "engine/paint/kit_shapes.h"
#include "engine/paint/paint_canvas.h"
#include "engine/paint/paint_palette.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{

using namespace KitShapes;

// An alpha of zero means that no tint was given, so a style can't ask for a fully clear colour
// this way. A tint with even a slight alpha replaces the fallback whole.
Color tintOr(const PaintStyle& s, const Color& fallback)
{
    return s.tint.a > 0.0f ? s.tint : fallback;
}

// A flat face without Cairo, when no surface can be made.
Image flatFace(int w, int h, const PaintFace& face)
{
    Image image(w, h, face.rim);
    // The rim is a sixteenth of the short side but at least one pixel: 64 by 32 gives 2. The
    // bottom colour then fills all inside the rim, and the top colour goes over its upper half, so
    // this order matters.
    int e = std::max(1, std::min(w, h) / 16);
    image.FillRect(e, e, w - 2 * e, h - 2 * e, face.bottom);
    image.FillRect(e, e, w - 2 * e, (h - 2 * e) / 2, face.top);
    return image;
}

// Small sprites get 30% of their short side, larger ones stop at ten units. With u = 1, 40 by 20
// gives 6 and 200 by 100 gives 10.
double radiusFor(double w, double h, double u)
{
    return std::min(std::min(w, h) * 0.3, 10.0 * u);
}

// The fine grain of painted leather and wood, so faces are never flat.
void grain(cairo_t* cr, double w, double h, double u, const std::string& seed)
{
    Random random(NameSeed(seed));
    // About one stroke for every 40 square units. At u = 1 a face of 100 by 100 gets 250 strokes
    // and one of 200 by 100 is held at 400 instead of 500, which bounds the work on large sheets.
    int count = int(std::clamp(w * h / (40.0 * u * u), 8.0, 400.0));
    cairo_set_line_width(cr, std::max(0.5, 0.5 * u));
    for (int i = 0; i < count; ++i)
    {
        // The order of the random draws is part of the look: one more or one fewer in this loop
        // shifts each later stroke of the same seed.
        double x = random.Range(0.0f, float(w)), y = random.Range(0.0f, float(h));
        double len = random.Range(2.0f, 8.0f) * u;
        cairo_move_to(cr, x, y);
        // Strokes run almost level, rising or falling by at most half a unit. They may start near
        // the right edge and run past it, where the surface or the caller's clip cuts them.
        cairo_line_to(cr, x + len, y + random.Range(-0.5f, 0.5f) * u);
        bool light = random.Value() < 0.5f;
        SetSource(cr, light ? PaintPalette::HIGHLIGHT : PaintPalette::INK, 0.05f);
        cairo_stroke(cr);
    }
}

} // namespace

// With a scale of 1 the width and height are plain pixels. The fields not set here keep the
// defaults of PaintStyle.
PaintedSprite KitPainter::PaintPlain(const std::string& name, int width, int height) const
{
    PaintStyle s;
    s.kind = "panel";
    s.width = float(width);
    s.height = float(height);
    s.scale = 1.0f;
    return Paint(name, s);
}

// Every kind goes through here. The border is set to a general value before the branches, and
// those that need another one overwrite it.
PaintedSprite KitPainter::Paint(const std::string& name, const PaintStyle& style) const
{
    PaintedSprite out;
    out.pixelsPerUnit = style.scale;
    // Rounded to the nearest pixel and never below one, so the canvas has an area even for a zero
    // size: 33.4 units at scale 1.5 make 50 pixels. Later drawing uses these rounded sizes, not
    // the style's own, so shapes end at the real edges.
    const int w = std::max(1, int(std::lround(style.width * style.scale)));
    const int h = std::max(1, int(std::lround(style.height * style.scale)));
    const PaintFace& face = PaintPalette::Face(style.face);
    PaintCanvas canvas(w, h);
    if (!canvas.Ok())
    {
        LogWarning("Sprite " + name + ": no painting surface of " + std::to_string(w) + " by " +
                   std::to_string(h) + " could be made; it is painted as a plain face");
        // This path leaves before any kind is looked at, so shape, tint and icon play no part. The
        // border is a quarter of the short side, 6 for 40 by 24.
        out.image = flatFace(w, h, face);
        out.border = float(std::min(w, h) / 4);
        return out;
    }
    cairo_t* cr = canvas.Context();
    const double u = style.scale; // one interface unit in pixels
    const double W = w, H = h;
    const std::string& k = style.kind;
    // Grain and stains come from the style, never from the name: two sprites
    // that look alike are painted alike.
    const std::string seed =
        k + "/" + style.face + "/" + style.icon + "/" + std::to_string(w) + "x" + std::to_string(h);
    const double r = radiusFor(W, H, u);
    // The border must hold the whole corner with its rims, yet leave a strip in the middle to
    // stretch. At u = 1, 100 by 40 has radius 10 and border 13; at 20 by 20 the limit of half the
    // side less one pixel also comes to 9.
    out.border = float(std::ceil(std::min({r + 3 * u, W / 2 - 1, H / 2 - 1})));

    // Starts true and is only ever lowered. An empty icon name or an empty icon set leaves it
    // alone, so running without icons does not log a warning for each sprite.
    bool iconDrawn = true;
    auto drawIcon = [&](double x, double y, double iw, double ih, const Color& colour, bool outlined)
    {
        if (style.icon.empty() || icons.Empty())
            return;
        if (outlined)
        {
            // A dark outline all round, then the icon itself.
            double o = std::max(1.0, 1.2 * u);
            // Eight ink copies, 45 degrees apart on a circle of radius o, merge into an outline.
            // Their results are not looked at; the coloured draw at the end decides whether the
            // icon worked.
            for (int i = 0; i < 8; ++i)
            {
                double a = M_PI * i / 4;
                icons.Draw(cr, style.icon, PaintPalette::INK, x + o * std::cos(a), y + o * std::sin(a), iw,
                           ih);
            }
        }
        else
            icons.Draw(cr, style.icon,
                       Color(PaintPalette::INK.r, PaintPalette::INK.g, PaintPalette::INK.b, 0.6f), x,
                       y + std::max(1.0, u), iw, ih);
        if (!icons.Draw(cr, style.icon, colour, x, y, iw, ih))
            iconDrawn = false;
    };
    // Checked for every kind, also those that draw no icon: a ring with an unknown icon name is
    // reported and painted again too.
    if (!style.icon.empty() && !icons.Empty() && !icons.Has(style.icon))
        iconDrawn = false;

    if (k == "parchment")
    {
        // A seamless sheet: the base, then fibres and stains wrapped at the edges.
        SetSource(cr, PaintPalette::PARCHMENT);
        cairo_paint(cr);
        Random random(NameSeed(seed));
        for (int i = 0; i < 60; ++i)
        {
            // Place, size and colour are drawn once per stain, before the nine copies, since the
            // copies must match for the edges to meet.
            double x = random.Range(0.0f, float(W)), y = random.Range(0.0f, float(H));
            double rad = random.Range(4.0f, 22.0f) * u;
            Color c = random.Value() < 0.6f ? PaintPalette::PARCHMENT_EDGE : PaintPalette::HIGHLIGHT;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                {
                    // Each stain is repeated one sheet away in all directions. With W = 100, a
                    // stain at x = 95 of radius 10 is cut at the right edge, and its copy at -5
                    // paints the missing 5 pixels on the left.
                    double px = x + dx * W, py = y + dy * H;
                    cairo_pattern_t* p = cairo_pattern_create_radial(px, py, 0, px, py, rad);
                    AddStop(p, 0.0, c, 0.3f);
                    AddStop(p, 1.0, c, 0.0f);
                    cairo_set_source(cr, p);
                    cairo_arc(cr, px, py, rad, 0, 2 * M_PI);
                    cairo_fill(cr);
                    cairo_pattern_destroy(p);
                }
        }
        grain(cr, W, H, u, seed + "/grain");
        // The sheet is tiled whole, so no edge is kept apart for slicing.
        out.border = 0;
    }
    else if (k == "bar" || k == "marker")
    {
        // A bar leaves free the same rim width that "barback" paints, so a bar laid over a back of
        // equal size still shows the dark rim. A marker fills its canvas.
        double inset = k == "bar" ? std::max(1.0, u * 0.5) : 0.0;
        Capsule(cr, inset, inset, W - 2 * inset, H - 2 * inset, tintOr(style, PaintPalette::HEALTH), u);
        // Half the height covers the round ends, so slicing stretches only the straight part: 100
        // by 21 gives 10.
        out.border = float(std::floor(std::min(H / 2, W / 2 - 1)));
    }
    else if (k == "barback")
    {
        double rr = H / 2;
        RoundedRect(cr, 0, 0, W, H, rr);
        SetSource(cr, PaintPalette::TRIM_DARK);
        cairo_fill(cr);
        double e = std::max(1.0, u * 0.5);
        // Taking the rim width off the radius keeps both outlines concentric, so the rim is
        // equally wide round the ends.
        RoundedRect(cr, e, e, W - 2 * e, H - 2 * e, rr - e);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
        AddStop(g, 0.0, Color(0.04f, 0.03f, 0.03f));
        AddStop(g, 1.0, KitShapes::Shade(tintOr(style, Color(0.22f, 0.17f, 0.14f)), 1.0f));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        out.border = float(std::floor(std::min(H / 2, W / 2 - 1)));
    }
    else if (k == "ring" || k == "compass")
    {
        // One unit is kept free outside the band for the outer half of the ink line.
        double cx = W / 2, cy = H / 2, R = std::min(W, H) / 2 - u;
        double band = R * (k == "ring" ? 0.14 : 0.18);
        cairo_arc(cr, cx, cy, R - band, 0, 2 * M_PI);
        SetSource(cr, PaintPalette::INK, k == "ring" ? 0.35f : 0.7f);
        cairo_fill(cr);
        cairo_set_line_width(cr, band);
        // A stroke lies half on each side of its path, so it is centred half a band inside R. For
        // a ring with R = 50 the band is 7 and the path is at 46.5, which covers 43 to 50, just
        // where the inner disc ends.
        cairo_arc(cr, cx, cy, R - band / 2, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - R, 0, cy + R);
        AddStop(g, 0.0, Shade(PaintPalette::TRIM, 1.3f));
        AddStop(g, 1.0, PaintPalette::TRIM_DARK);
        cairo_set_source(cr, g);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, std::max(1.0, u * 0.75));
        cairo_arc(cr, cx, cy, R, 0, 2 * M_PI);
        SetSource(cr, PaintPalette::INK);
        cairo_stroke(cr);
        // Ticks at the points of the compass; north in red.
        int ticks = k == "ring" ? 4 : 8;
        for (int i = 0; i < ticks; ++i)
        {
            // Cairo's y axis points down, so -90 degrees is the top and growing angles turn
            // clockwise. On a compass the even ticks are the four main points and long. A ring has
            // only four ticks, so north and south are long, east and west short.
            double a = -M_PI / 2 + 2 * M_PI * i / ticks;
            double len = (i % 2 == 0 ? 0.28 : 0.16) * R;
            double x0 = cx + std::cos(a) * (R - band), y0 = cy + std::sin(a) * (R - band);
            double x1 = cx + std::cos(a) * (R - band - len), y1 = cy + std::sin(a) * (R - band - len);
            cairo_set_line_width(cr, std::max(1.0, u * (i % 2 == 0 ? 1.5 : 1.0)));
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            SetSource(cr, k == "compass" && i == 0 ? PaintPalette::HEALTH : PaintPalette::TRIM, 0.9f);
            cairo_stroke(cr);
        }
    }
    else if (k == "knob")
    {
        double cx = W / 2, cy = H / 2, R = std::min(W, H) / 2 - u;
        // The shadow is the same disc one unit lower. R was cut by a unit, so it still ends inside
        // the canvas.
        cairo_arc(cr, cx, cy + u, R, 0, 2 * M_PI);
        SetSource(cr, PaintPalette::INK, 0.5f);
        cairo_fill(cr);
        // The small inner circle sits up and to the left, which puts the light there. It has to
        // stay inside the outer circle for the shading to be smooth: its far side is about 0.58 R
        // from the centre.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - R * 0.35, cy - R * 0.4, R * 0.05, cx, cy, R);
        AddStop(g, 0.0, Shade(face.top, 1.5f));
        AddStop(g, 0.5, face.top);
        AddStop(g, 1.0, face.bottom);
        cairo_arc(cr, cx, cy, R, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, std::max(1.0, 1.5 * u));
        SetSource(cr, PaintPalette::TRIM);
        cairo_stroke(cr);
    }
    else if (k == "needle")
    {
        double cx = W / 2, half = std::min(W / 2 - u, H * 0.12);
        cairo_move_to(cr, cx, u);
        cairo_line_to(cr, cx + half, H / 2);
        cairo_line_to(cr, cx - half, H / 2);
        cairo_close_path(cr);
        SetSource(cr, PaintPalette::HEALTH);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, std::max(1.0, u * 0.6));
        SetSource(cr, PaintPalette::INK);
        cairo_stroke(cr);
        // The second half shares its base with the first at mid height and still uses the line
        // width set above. The round pivot comes last to cover the seam.
        cairo_move_to(cr, cx, H - u);
        cairo_line_to(cr, cx + half, H / 2);
        cairo_line_to(cr, cx - half, H / 2);
        cairo_close_path(cr);
        SetSource(cr, Color(0.85f, 0.87f, 0.9f));
        cairo_fill_preserve(cr);
        SetSource(cr, PaintPalette::INK);
        cairo_stroke(cr);
        cairo_arc(cr, cx, H / 2, half * 0.45, 0, 2 * M_PI);
        SetSource(cr, PaintPalette::TRIM);
        cairo_fill(cr);
    }
    else if (k == "check")
    {
        // The tick is laid out in fractions of a centred square, so it keeps its shape on a wide
        // or tall canvas.
        double s = std::min(W, H);
        cairo_translate(cr, (W - s) / 2, (H - s) / 2);
        cairo_move_to(cr, s * 0.15, s * 0.55);
        cairo_line_to(cr, s * 0.4, s * 0.8);
        cairo_line_to(cr, s * 0.88, s * 0.22);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, s * 0.22);
        SetSource(cr, PaintPalette::INK);
        // The path is kept for the second, thinner stroke. At s = 100 the widths are 22 and 12,
        // which leaves 5 pixels of ink on each side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, s * 0.12);
        SetSource(cr, tintOr(style, PaintPalette::PROGRESS));
        cairo_stroke(cr);
    }
    else if (k == "arrow")
    {
        // With an empty face, or "none", the arrow stands alone on a clear ground.
        if (!style.face.empty() && style.face != "none")
            Plate(cr, 0, 0, W, H, r, face, true, u);
        // Any other variant, the empty one included, points right.
        double angle = style.variant == "up"     ? -M_PI / 2
                       : style.variant == "down" ? M_PI / 2
                       : style.variant == "left" ? M_PI
                                                 : 0.0;
        // Raised by half a unit because Plate gives its lowest unit to the shadow, so the middle
        // of the visible face is that much higher.
        Chevron(cr, W / 2, H / 2 - u * 0.5, std::min(W, H) * 0.55, angle, tintOr(style, PaintPalette::TRIM),
                u);
    }
    else if (k == "treearrow")
    {
        // Thick gilt lines from the left edge to an arrowhead on the right.
        double t = std::max(2.0, H * 0.12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroking uses the path up, so it is built anew for the ink and for the gilt.
        auto path = [&]
        {
            if (style.variant == "split" || style.variant == "join")
            {
                bool split = style.variant == "split";
                // Both forms start at the single end, a, and curve to 20% and 80% of the height at
                // b. A join is the mirror image, with a on the right. Right ends stop three line
                // widths short, where an arrowhead covers them.
                double a = split ? t : W - t * 3, b = split ? W - t * 3 : t;
                cairo_move_to(cr, a, H / 2);
                cairo_curve_to(cr, W / 2, H / 2, W / 2, H * 0.2, b, H * 0.2);
                cairo_move_to(cr, a, H / 2);
                cairo_curve_to(cr, W / 2, H / 2, W / 2, H * 0.8, b, H * 0.8);
            }
            else
            {
                cairo_move_to(cr, t, H / 2);
                cairo_line_to(cr, W - t * 3, H / 2);
            }
        };
        path();
        cairo_set_line_width(cr, t * 1.8);
        SetSource(cr, PaintPalette::INK);
        cairo_stroke(cr);
        path();
        cairo_set_line_width(cr, t);
        SetSource(cr, PaintPalette::TRIM);
        cairo_stroke(cr);
        bool two = style.variant == "split";
        // Only a split has two heads; a join has run together by then and gets one at mid height.
        // The tip ends 0.44 t before the right edge, leaving room for its outline.
        for (double y : two ? std::vector<double>{H * 0.2, H * 0.8} : std::vector<double>{H / 2})
            Chevron(cr, W - t * 2.2, y, t * 3.2, 0, PaintPalette::TRIM, u);
    }
    else if (k == "decal")
    {
        // A gilt line that tapers to both ends with a gem in the middle.
        double cy = H / 2;
        // One closed outline, along the top to the right and back along the bottom, with zero
        // height at both ends.
        cairo_move_to(cr, 0, cy);
        cairo_curve_to(cr, W * 0.3, cy - H * 0.35, W * 0.45, cy - H * 0.3, W / 2, cy - H * 0.3);
        cairo_curve_to(cr, W * 0.55, cy - H * 0.3, W * 0.7, cy - H * 0.35, W, cy);
        cairo_curve_to(cr, W * 0.7, cy + H * 0.35, W * 0.55, cy + H * 0.3, W / 2, cy + H * 0.3);
        cairo_curve_to(cr, W * 0.45, cy + H * 0.3, W * 0.3, cy + H * 0.35, 0, cy);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
        AddStop(g, 0.0, Shade(PaintPalette::TRIM, 1.3f));
        AddStop(g, 1.0, PaintPalette::TRIM_DARK);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        double d = H * 0.48;
        cairo_move_to(cr, W / 2, cy - d);
        cairo_line_to(cr, W / 2 + d * 1.4, cy);
        cairo_line_to(cr, W / 2, cy + d);
        cairo_line_to(cr, W / 2 - d * 1.4, cy);
        cairo_close_path(cr);
        SetSource(cr, tintOr(style, PaintPalette::HEALTH));
        cairo_fill(cr);
        out.border = 0;
    }
    else if (k == "outline")
    {
        // A glowing edge, clear inside.
        Color c = tintOr(style, PaintPalette::HEALTH);
        for (int i = 0; i < 4; ++i)
        {
            // The rings lie 1.2 units apart but are 1.5 wide, so they overlap without gaps. Insets
            // of 0.5, 1.7, 2.9 and 4.1 units go with opacities 0.9, 0.68, 0.46 and 0.24, fading
            // inwards.
            double inset = u * (0.5 + i * 1.2);
            cairo_set_line_width(cr, u * 1.5);
            RoundedRect(cr, inset, inset, W - 2 * inset, H - 2 * inset, std::max(0.0, r - inset));
            SetSource(cr, c, 0.9f - i * 0.22f);
            cairo_stroke(cr);
        }
    }
    else if (k == "cooldown")
    {
        // A smoky disc, deepest at its rim.
        double R = std::min(W, H) / 2 - u;
        cairo_pattern_t* g = cairo_pattern_create_radial(W / 2, H / 2 - R * 0.3, 0, W / 2, H / 2, R);
        AddStop(g, 0.0, Color(0.30f, 0.32f, 0.40f), 0.55f);
        AddStop(g, 1.0, Color(0.02f, 0.02f, 0.05f), 0.85f);
        cairo_arc(cr, W / 2, H / 2, R, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    else if (k == "glow")
    {
        cairo_pattern_t* g = cairo_pattern_create_radial(W / 2, H / 2, 0, W / 2, H / 2, std::min(W, H) / 2);
        Color c = tintOr(style, PaintPalette::HIGHLIGHT);
        AddStop(g, 0.0, c, 0.9f);
        AddStop(g, 1.0, c, 0.0f);
        cairo_set_source(cr, g);
        // Painting the whole canvas is enough: past its radius a radial pattern goes on with its
        // last stop, which is clear here.
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    else if (k == "mark" || k == "socket")
    {
        double cx = W / 2, cy = H / 2, R = std::min(W, H) / 2 - u;
        cairo_arc(cr, cx, cy, R, 0, 2 * M_PI);
        SetSource(cr, PaintPalette::INK, 0.85f);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, R - u, 0, 2 * M_PI);
        cairo_set_line_width(cr, std::max(1.0, u));
        SetSource(cr, PaintPalette::TRIM_DARK);
        cairo_stroke(cr);
        if (k == "mark")
        {
            // Star only lays the path; the fill comes after the gradient is ready. A socket skips
            // this and stays an empty hole.
            Star(cr, cx, cy, R * 0.8, R * 0.36, 5);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - R, 0, cy + R);
            Color c = tintOr(style, PaintPalette::EXPERIENCE);
            AddStop(g, 0.0, Shade(c, 1.4f));
            AddStop(g, 1.0, Shade(c, 0.6f));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    }
    else if (k == "chain")
    {
        // Iron links hanging top to bottom, face on and edge on by turns,
        // so any strip of it between two rows still reads as a chain.
        Color metal = tintOr(style, Color(0.72f, 0.70f, 0.66f));
        // Link centres are 0.72 of a link apart, so neighbours overlap. At H = 100 a link is 36
        // long and the step is about 26.
        double L = H * 0.36, step = L * 0.72, cx = W / 2;
        double lw = std::max(2.0, u * 2.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Starts with a link cut by the top edge and goes on past the bottom, so the chain has no
        // loose end. H = 100 takes six links, centred from -9 to about 121.
        for (int i = 0; - L / 2 + i * step < H + L / 2; ++i)
        {
            double cy = -L / 4 + i * step;
            bool faceOn = i % 2 == 0;
            double rx = faceOn ? W * 0.26 : lw * 0.6;
            // The ellipse is a unit circle under a stretched scale. The scale is undone before
            // stroking, as it would stretch the line width too; the path itself outlives the
            // restore.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx, L / 2 - lw);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_set_line_width(cr, lw + 2 * std::max(1.0, u * 0.6));
            SetSource(cr, PaintPalette::INK);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, lw);
            cairo_pattern_t* g = cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0);
            AddStop(g, 0.0, Shade(metal, 1.3f));
            AddStop(g, 1.0, Shade(metal, 0.55f));
            cairo_set_source(cr, g);
            cairo_stroke(cr);
            cairo_pattern_destroy(g);
        }
        out.border = 0;
    }
    else if (k == "badge")
    {
        // The margin is wider than the outline's offset (1.5 units against 1.2), so the outline
        // copies do not shift past the canvas.
        double m = std::max(1.5, u * 1.5);
        drawIcon(m, m, W - 2 * m, H - 2 * m, tintOr(style, PaintPalette::ICON), true);
        if (!iconDrawn || style.icon.empty() || icons.Empty())
        {
            // Without its icon a badge is a small gem.
            Star(cr, W / 2, H / 2, std::min(W, H) * 0.45, std::min(W, H) * 0.22, 4);
            SetSource(cr, tintOr(style, PaintPalette::TRIM));
            cairo_fill(cr);
        }
    }
    else if (k == "picture")
    {
        // The seed name is the sprite's own name here, so pictures with the same act and subject
        // can still differ.
        PaintIllustration(cr, W, H, table.Act(style.variant), name, style.subject, icons);
        if (!style.subject.empty() && !icons.Empty() && !icons.Has(style.subject))
            iconDrawn = false;
        out.border = 0;
    }
    else
    {
        // The plates: buttons, panels, window frames, slots and icon plates.
        bool trim = k != "button" || style.face == "gold" || style.face == "silver" || style.face == "copper";
        double rr = style.variant == "round" ? std::min(W, H) / 2 : (k == "window" ? std::min(r, 8 * u) : r);
        Plate(cr, 0, 0, W, H, rr, face, trim, u);
        if (k == "window" || k == "slot")
        {
            double inset = (k == "window" ? 5.0 : 3.5) * u;
            // The extra unit off the height is the strip Plate uses for its shadow; without it the
            // recess would sit too low in the frame.
            Recess(cr, inset, inset, W - 2 * inset, H - 2 * inset - u, std::max(0.0, rr - inset / 2), u);
            // A window needs a wider border, as the corners of its recess must not stretch either.
            // At u = 1 and 200 by 150 it is 5 + 8 + 1 = 14, where the general value is 13.
            if (k == "window")
                out.border = float(std::ceil(std::min({inset + rr + u, W / 2 - 1, H / 2 - 1})));
        }
        if (k != "slot")
        {
            // The clip keeps the grain three units in, off the rim and gilt, and is lifted again
            // before the icon is drawn.
            cairo_save(cr);
            RoundedRect(cr, 3 * u, 3 * u, W - 6 * u, H - 6 * u, std::max(0.0, rr - 3 * u));
            cairo_clip(cr);
            grain(cr, W, H, u, seed);
            cairo_restore(cr);
        }
        if (k == "icon" || !style.icon.empty())
        {
            // Any plate with an icon gets it, in a centred square of 68% of the short side, raised
            // like the arrow to match the face above the shadow.
            double m = std::min(W, H) * 0.16;
            double s = std::min(W, H) - 2 * m;
            drawIcon((W - s) / 2, (H - s) / 2 - u * 0.5, s, s, tintOr(style, PaintPalette::ICON), false);
        }
    }

    if (!iconDrawn)
    {
        LogWarning("Sprite " + name + ": icon \"" + (style.icon.empty() ? style.subject : style.icon) +
                   "\" is not in the icon set or cannot be drawn; it is painted as a plain face");
        // Painted again without it, so nothing of a half-drawn icon stays.
        PaintStyle plain = style;
        // With both names empty nothing can lower the flag again, so this goes one level deep at
        // most. The seed holds the icon name, so the new grain is that of the same style without
        // an icon.
        plain.icon.clear();
        plain.subject.clear();
        return Paint(name, plain);
    }
    out.image = canvas.ToImage();
    return out;
}

} // namespace qg
