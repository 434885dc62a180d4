/*
 * Paints a landscape from back to front: sky, sun, clouds, four ridge layers with their features,
 * an optional subject icon and a vignette. The random choices come from one generator seeded with
 * a hash of the seed name, so the same arguments repeat the same picture. Its values are used up
 * in sequence, so adding, removing or moving one draw changes what follows it. The tree, tower and
 * cactus helpers just add to the current path; the caller sets the colour and fills.
 */
#include "engine/paint/illustration_painter.h"

#include "engine/core/random.h"
#include "engine/paint/icon_set.h"
#include "engine/paint/kit_shapes.h"
#include "engine/paint/paint_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qg
{

uint64_t NameSeed(std::string_view name)
{
    // FNV-1a over the bytes of the name: the multiplication is meant to wrap, and an empty name
    // returns the starting value.
    uint64_t h = 14695981039346656037ull;
    for (char c : name)
    {
        // Where char is signed, a byte above 127 would otherwise widen to a negative number and
        // flip the upper bits too.
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

namespace
{

// A ridge line from x 0 to 1: smooth value noise of a few octaves, -1..1.
struct Ridge
{
    std::vector<float> points;
    float roughness;

    Ridge(Random& random, int count, float rough) : roughness(rough)
    {
        for (int i = 0; i <= count * 4; ++i)
            points.push_back(random.Range(-1.0f, 1.0f));
    }

    float At(double x, int baseCount) const
    {
        float sum = 0, weight = 1, total = 0;
        int count = baseCount;
        // Each octave doubles the number of bumps and shrinks their weight. With roughness 0.45
        // the weights are 1, 0.45 and 0.2025, and dividing by their sum keeps the result within
        // -1..1.
        for (int octave = 0; octave < 3; ++octave)
        {
            // For x 0.3 and count 3, p is 0.9, so i is 0 and f is 0.9. At x 1, i equals count, and
            // the modulo below keeps the index inside the points.
            double p = std::clamp(x, 0.0, 1.0) * count;
            int i = int(p);
            double f = p - i;
            // The octaves read different stretches of the same points.
            size_t a = size_t(i + octave * 7) % points.size(), b = size_t(i + 1 + octave * 7) % points.size();
            // Cosine easing levels the curve out at the points, so the ridge has no kinks there; f
            // 0.9 gives t of about 0.98.
            float t = float((1 - std::cos(f * M_PI)) * 0.5);
            sum += (points[a] * (1 - t) + points[b] * t) * weight;
            total += weight;
            weight *= roughness;
            count *= 2;
        }
        return sum / total;
    }
};

void pineTree(cairo_t* cr, double x, double ground, double size)
{
    for (int tier = 0; tier < 3; ++tier)
    {
        // Lower tiers are wider and start above the base of the tier before, so no gap shows. In
        // parts of size above the ground they span 1 to 0.42, 0.78 to 0.25 and 0.56 to 0.08.
        double top = ground - size * (1.0 - tier * 0.22);
        double half = size * (0.18 + tier * 0.07);
        double base = ground - size * (0.42 - tier * 0.17);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, base);
        cairo_line_to(cr, x - half, base);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, x - size * 0.03, ground - size * 0.3, size * 0.06, size * 0.3);
}

void tower(cairo_t* cr, double x, double ground, double width, double height)
{
    cairo_rectangle(cr, x - width / 2, ground - height, width, height);
    // Three merlons and two gaps share the width equally: a tower 50 wide has merlons 10 wide at
    // 0, 20 and 40.
    double merlon = width / 5;
    for (int i = 0; i < 3; ++i)
        cairo_rectangle(cr, x - width / 2 + i * 2 * merlon, ground - height - merlon, merlon, merlon);
}

void cactus(cairo_t* cr, double x, double ground, double size)
{
    // A trunk and two upright arms, with flat bars that reach into both the arm and the trunk to
    // join them.
    double w = size * 0.16;
    KitShapes::RoundedRect(cr, x - w / 2, ground - size, w, size, w / 2);
    KitShapes::RoundedRect(cr, x - size * 0.35, ground - size * 0.62, w * 0.8, size * 0.3, w * 0.4);
    cairo_rectangle(cr, x - size * 0.35, ground - size * 0.38, size * 0.35, w * 0.7);
    KitShapes::RoundedRect(cr, x + size * 0.22, ground - size * 0.75, w * 0.8, size * 0.35, w * 0.4);
    cairo_rectangle(cr, x, ground - size * 0.45, size * 0.3, w * 0.7);
}

} // namespace

void PaintIllustration(cairo_t* cr, double w, double h, const ActScheme& act, const std::string& seedName,
                       const std::string& subject, const IconSet& icons)
{
    Random random(NameSeed(seedName));
    // Scales line widths and offsets with the picture: 1 up to a height of 240, 3 at 720.
    const double unit = std::max(1.0, h / 240.0);

    // Sky, then the sun's glow.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.75);
    AddStop(sky, 0.0, act.skyTop);
    AddStop(sky, 1.0, act.skyBottom);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context keeps its own reference to the source, so ours can be dropped at once.
    cairo_pattern_destroy(sky);

    double sunX = w * random.Range(0.18f, 0.82f), sunY = h * random.Range(0.14f, 0.32f);
    double sunR = h * random.Range(0.05f, 0.08f);
    cairo_pattern_t* glow = cairo_pattern_create_radial(sunX, sunY, 0, sunX, sunY, h * 0.6);
    AddStop(glow, 0.0, act.light, 0.65f);
    AddStop(glow, 0.25, act.light, 0.2f);
    // Full transparency at the rim matters, because the last stop also applies to everything
    // outside the circle.
    AddStop(glow, 1.0, act.light, 0.0f);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, sunX, sunY, sunR, 0, 2 * M_PI);
    SetSource(cr, KitShapes::Shade(act.light, 1.4f), 0.9f);
    cairo_fill(cr);

    // Soft bands of cloud.
    int clouds = random.Range(2, 5);
    for (int i = 0; i < clouds; ++i)
    {
        double cx = w * random.Value(), cy = h * random.Range(0.08f, 0.4f);
        double cw = w * random.Range(0.15f, 0.35f), ch = h * random.Range(0.015f, 0.04f);
        // The scale turns a unit circle into an ellipse. Restoring before the fill leaves the path
        // as it is, since cairo transforms points when they are added.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, cw, ch);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetSource(cr, KitShapes::Shade(act.skyBottom, 1.3f), 0.25f);
        cairo_fill(cr);
    }

    const bool jagged = act.land == "ice";
    const bool smooth = act.land == "dunes";
    const int layers = 4;
    for (int layer = 0; layer < layers; ++layer)
    {
        float depth = float(layer) / float(layers - 1);
        // Far layers fade into the sky's haze.
        Color colour = Color::Lerp(Color::Lerp(act.far, act.skyBottom, 0.35f * (1 - depth)), act.near, depth);
        Ridge ridge(random, 8, jagged ? 0.65f : (smooth ? 0.25f : 0.45f));
        int base = jagged ? 5 + layer : (smooth ? 2 + layer / 2 : 3 + layer);
        // Baselines step down the picture at 0.50, 0.63, 0.76 and 0.89 of its height, while the
        // amplitude falls to 0.4 of its first value, so near layers lie lower and flatter.
        double baseline = h * (0.5 + 0.13 * layer);
        double amplitude = h * (jagged ? 0.16 : (smooth ? 0.06 : 0.09)) * (1.0 - 0.2 * layer);
        // The outline, the features and the snow all ask this one function, so they stay on the
        // same line. Cairo's y points down, hence the minus to raise a hill.
        auto ground = [&](double x) { return baseline - amplitude * ridge.At(x / w, base); };

        cairo_move_to(cr, 0, h);
        const int steps = 96;
        for (int i = 0; i <= steps; ++i)
        {
            double x = w * i / steps;
            cairo_line_to(cr, x, ground(x));
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        SetSource(cr, colour);
        cairo_fill(cr);

        // The land's features stand on the nearer layers.
        if (layer >= 1)
        {
            int count = act.land == "forest" ? random.Range(10, 18) : random.Range(1, 4);
            for (int i = 0; i < count; ++i)
            {
                double x = w * random.Value();
                // Sunk slightly into the ground, so no gap opens under a feature on a slope.
                double g = ground(x) + unit * 2;
                double size = h * random.Range(0.08f, 0.16f) * (0.6 + 0.4 * depth);
                // Pines stand on layers 1 to 3, towers on 1 and 2, cacti on 3. In other cases the
                // path stays empty and the fill paints nothing. The layer's colour is still set,
                // so features merge with their ridge as one silhouette.
                if (act.land == "forest")
                    pineTree(cr, x, g, size);
                else if (act.land == "stronghold" && layer <= 2)
                    tower(cr, x, g, size * 0.45, size * random.Range(1.2f, 2.0f));
                else if (act.land == "dunes" && layer == 3)
                    cactus(cr, x, g, size * 0.8);
                cairo_fill(cr);
            }
        }

        // Snow caps and lit crests.
        if (jagged && layer < 3)
        {
            cairo_set_line_width(cr, unit * 2.5);
            cairo_new_path(cr);
            for (int i = 0; i <= steps; ++i)
            {
                double x = w * i / steps;
                cairo_line_to(cr, x, ground(x) + unit);
            }
            SetSource(cr, Color(0.95f, 0.97f, 1.0f), 0.55f);
            cairo_stroke(cr);
        }
    }

    // The subject stands in the foreground, lit from the sun's side.
    if (!subject.empty() && icons.Has(subject))
    {
        double size = h * 0.48;
        // The subject is centred at 62% of the width when the sun is on the left, else at 38%. At
        // 1000 by 500 with the sun at 300, size is 240 and x is 500.
        double x = sunX < w / 2 ? w * 0.62 - size / 2 : w * 0.38 - size / 2;
        double y = h * 0.95 - size;
        cairo_pattern_t* halo = cairo_pattern_create_radial(x + size / 2, y + size / 2, 0, x + size / 2,
                                                            y + size / 2, size * 0.75);
        AddStop(halo, 0.0, act.light, 0.45f);
        AddStop(halo, 1.0, act.light, 0.0f);
        cairo_set_source(cr, halo);
        cairo_paint(cr);
        cairo_pattern_destroy(halo);
        double rim = unit * 2;
        // A light copy, shifted up and towards the sun, goes first; the dark one then covers it
        // except for a thin lit edge.
        icons.Draw(cr, subject, KitShapes::Shade(act.light, 1.2f), x + (sunX < w / 2 ? -rim : rim), y - rim,
                   size, size);
        icons.Draw(cr, subject, KitShapes::Shade(act.near, 0.8f), x, y, size, size);
    }

    // A vignette draws the eye inwards.
    cairo_pattern_t* vignette =
        cairo_pattern_create_radial(w / 2, h / 2, h * 0.3, w / 2, h / 2, std::hypot(w, h) * 0.6);
    // Clear within 0.3 of the height from the centre, then darker outwards. The outer radius lies
    // beyond the corners: at 800 by 600 it is 600 and a corner is 500 away, so the ink there
    // reaches about 0.46.
    AddStop(vignette, 0.0, PaintPalette::INK, 0.0f);
    AddStop(vignette, 1.0, PaintPalette::INK, 0.6f);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
}

} // namespace qg
