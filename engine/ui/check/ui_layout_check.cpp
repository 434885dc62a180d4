/*
 * Measures the interface in screen pixels and collects layout faults as messages. Widgets of the
 * world's enabled roots go into one list sorted back to front, so a position in it tells what lies
 * behind or in front of a caption. Each caption that is not a shadow is sampled on a grid, by
 * working out the colour the widgets around it draw there. Captions are then compared pair by
 * pair, and tappable colliders likewise from a list of their own. The helpers hold pointers into
 * the world and the sorted list, so neither may change during a check.
 */
#include "engine/ui/check/ui_layout_check.h"

#include "engine/paint/paint_palette.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/base/ui_event_receiver.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/base/ui_texture.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "engine/ui/widgets/ui_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qg
{

namespace
{

// Pixels two rectangles may share before they count as overlapping
// (rounding, and line boxes that touch).
constexpr float SLACK = 2.0f;
constexpr float SHOWN_ALPHA = 0.05f;  // fainter than this is not seen
constexpr float SOLID_ALPHA = 0.6f;   // this opaque hides what lies under it
constexpr float SHADOW_OFFSET = 4.0f; // pixels between a caption and its shadow
constexpr int SAMPLES_X = 8, SAMPLES_Y = 4;

// A box in screen pixels. Boxes that miss each other intersect to one with max below min, which
// Empty reports and Overlaps rejects.
struct Rect
{
    Vec2 min{0.0f}, max{0.0f};

    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Rect Intersect(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool Overlaps(const Rect& o) const
    {
        // Both axes must share more than SLACK: 50 by 2 pixels in common is no overlap, 50 by 3
        // is.
        Rect i = Intersect(o);
        return i.max.x - i.min.x > SLACK && i.max.y - i.min.y > SLACK;
    }
    bool Contains(const Vec2& p) const
    {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Inside(const Rect& o) const
    {
        // One pixel of tolerance on each side absorbs rounding from the conversion to screen.
        return min.x >= o.min.x - 1.0f && min.y >= o.min.y - 1.0f && max.x <= o.max.x + 1.0f &&
               max.y <= o.max.y + 1.0f;
    }
};

// A widget the last frame drew, in drawing order (back first).
struct Shown
{
    UiWidget* widget = nullptr;
    UiLabel* label = nullptr;
    UiRoot* root = nullptr;
    Rect rect;    // on screen, clipped
    size_t order; // of meeting, for equal depths
};

std::string pathOf(const GameObject& object)
{
    std::string path = object.Name();
    // Parents are put in front until the root is reached, whose own name is left out, as in
    // Menu/Play/Caption.
    for (const Transform* t = object.GetTransform().Parent();
         t && !t->GetGameObject()->GetComponent<UiRoot>(); t = t->Parent())
        path = t->GetGameObject()->Name() + "/" + path;
    return path;
}

std::string captionOf(const UiLabel& label)
{
    std::string text = StripMarkup(label.Text());
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    if (text.size() > 48)
        text = text.substr(0, 45) + "...";
    return "'" + text + "' (" + pathOf(*label.GetGameObject()) + ")";
}

std::string nameOf(const Shown& s)
{
    return s.label ? captionOf(*s.label) : pathOf(*s.widget->GetGameObject());
}

Rect screenRect(const UiRoot& root, const Transform& t, const Vec2& lo, const Vec2& hi)
{
    // Starts inside out, so the first corner sets both ends. All four corners are taken because a
    // rotated or mirrored widget may have any of them outermost.
    Rect r{Vec2(1e9f), Vec2(-1e9f)};
    for (Vec2 corner : {lo, hi, Vec2(lo.x, hi.y), Vec2(hi.x, lo.y)})
    {
        Vec2 p = root.WorldToScreen(t.TransformPoint(Vec3(corner, 0.0f)));
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

Rect screenArea()
{
    return {Vec2(0.0f), UiRoot::ScreenSize()};
}

// Where the clipping panels above a widget let it show.
Rect clipOf(const UiRoot& root, const Transform& t)
{
    // Practically unbounded, so a widget under no clipping panel is not cut.
    Rect screen{Vec2(-1e9f), Vec2(1e9f)};
    // Starts at the widget's own transform, and nested panels each cut the result further.
    for (const Transform* p = &t; p; p = p->Parent())
        if (const UiPanel* panel = p->GetGameObject()->GetComponent<UiPanel>())
            if (panel->clipping != UiClipping::None)
                screen = screen.Intersect(screenRect(root, *p, panel->ClipMin(), panel->ClipMax()));
    return screen;
}

bool hasText(const UiLabel& label)
{
    // Markup goes first, so a label holding nothing but codes and blanks counts as having no text.
    std::string text = StripMarkup(label.Text());
    return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\n' && c != '\t'; });
}

std::vector<Shown> shownWidgets(World& world)
{
    std::vector<Shown> shown;
    std::vector<float> depth;
    std::vector<UiWidget*> widgets;
    for (UiRoot* root : UiRoot::Roots())
    {
        if (root->GetGameObject()->GetWorld() != &world || !root->IsActiveAndEnabled())
            continue;
        root->GetGameObject()->GetComponentsInChildren(widgets);
        for (UiWidget* w : widgets)
        {
            // Tests FinalColor, not the widget's own colour, so a widget faded out by its panel is
            // dropped too.
            if (!w->Enabled() || w->FinalColor().a < SHOWN_ALPHA)
                continue;
            auto* label = dynamic_cast<UiLabel*>(w);
            if (label && !hasText(*label))
                continue;
            const Transform& t = *w->GetTransform();
            // Cut by the panels but not by the screen: the next test drops what lies wholly off
            // it, while a caption partly off it keeps its extent for the overflow check.
            Rect r = screenRect(*root, t, w->LocalMin(), w->LocalMax()).Intersect(clipOf(*root, t));
            if (r.Empty() || r.Intersect(screenArea()).Empty())
                continue;
            // order equals the index of the matching depth entry, so the sort below still finds
            // depths while it moves the elements.
            shown.push_back({w, label, root, r, shown.size()});
            depth.push_back(t.Position().z);
        }
    }
    // Deeper first, as the interface draws them.
    std::stable_sort(shown.begin(), shown.end(),
                     [&depth](const Shown& a, const Shown& b) { return depth[a.order] > depth[b.order]; });
    return shown;
}

// Where a point along a sprite's side falls in its picture, in pixels from
// the picture's edge: sliced borders keep their size, tiles repeat.
float picturePixel(const UiSprite& s, float along, float shown, float pixels, float borderLo, float borderHi,
                   float ppu)
{
    float units = along * shown; // from the low edge, in the sprite's parent units
    switch (s.type)
    {
    case UiSpriteType::Sliced:
    {
        // Border pixels become units: 10 pixels at 2 pixels per unit take 5 units.
        float lo = borderLo / ppu, hi = borderHi / ppu;
        // Shrinks both borders alike when they do not fit: 8 and 8 units in a width of 12 give
        // 0.75, so 6 each.
        float f = std::min(1.0f, shown / std::max(lo + hi, 1e-4f));
        lo *= f;
        hi *= f;
        // Dividing by f undoes the shrinking: with those borders at 1 pixel per unit, unit 3 reads
        // pixel 4, halfway into the border.
        if (units < lo)
            return units / f * ppu;
        if (units > shown - hi)
            return pixels - (shown - units) / f * ppu;
        // Held above zero for a sprite whose borders leave no middle, since the next line divides
        // by it.
        float mid = std::max(shown - lo - hi, 1e-4f);
        // The middle stretches: 30 pixels with borders of 10, shown 100 units wide at 1 pixel per
        // unit, read pixel 15 at unit 50.
        return borderLo + (units - lo) / mid * (pixels - borderLo - borderHi);
    }
    case UiSpriteType::Tiled:
        // A 64 pixel picture at 1 pixel per unit reads pixel 22 at unit 150; the lower limit of 1
        // keeps the divisor from being zero.
        return std::fmod(units * ppu, std::max(pixels, 1.0f));
    default:
        return along * pixels;
    }
}

// The colour a widget draws at a screen point (alpha 0 outside it), as the
// overlay multiplies its picture by its colour.
Color colourAt(const Shown& s, const Vec2& screen)
{
    // The rectangle is already clipped, so parts cut away by a panel come out clear here.
    if (!s.rect.Contains(screen))
        return Color::Clear();
    const Transform& t = *s.widget->GetTransform();
    Vec3 local = t.InverseTransformPoint(s.root->ScreenToWorld(screen, t.Position().z));
    Vec2 lo = s.widget->LocalMin(), hi = s.widget->LocalMax();
    Vec2 along = (Vec2(local) - lo) / glm::max(hi - lo, Vec2(1e-6f));
    // A rotated widget fills less than its screen box, so a point in the box can still miss it.
    if (along.x < 0.0f || along.y < 0.0f || along.x > 1.0f || along.y > 1.0f)
        return Color::Clear();
    Color tint = s.widget->FinalColor();
    // Stays white for a texture widget without a texture and for kinds not handled below, which
    // leaves the plain tint.
    Color picture = Color::White();
    if (auto* sprite = dynamic_cast<UiSprite*>(s.widget))
    {
        const UiSpriteData* d = sprite->Data();
        const std::shared_ptr<Texture> texture = sprite->ShownTexture();
        if (!d || !texture)
            picture = UiSprite::PLACEHOLDER_COLOR;
        else if (d->rect.z < 1.0f || d->rect.w < 1.0f)
            return Color::Clear(); // a sprite of no pixels draws nothing
        else
        {
            // A fill of 0.3 shows the first 0.3 of the width, or the last 0.3 when inverted.
            if (sprite->type == UiSpriteType::Filled &&
                sprite->fillDirection == UiFillDirection::Horizontal &&
                (sprite->invert ? along.x < 1.0f - sprite->fillAmount : along.x > sprite->fillAmount))
                return Color::Clear();
            // A mirrored sprite has a negative scale, while picturePixel needs a length.
            Vec2 size = glm::abs(sprite->Size());
            float ppu = std::max(d->pixelsPerUnit, 1e-4f);
            float px = picturePixel(*sprite, along.x, size.x, d->rect.z, d->border.x, d->border.z, ppu);
            float py = picturePixel(*sprite, along.y, size.y, d->rect.w, d->border.y, d->border.w, ppu);
            // Keeps the far edge from reading a neighbour in the atlas: a sprite at 64 and 32 wide
            // would reach 96, and is held to 95.
            int x = std::clamp(int(d->rect.x + px), int(d->rect.x), int(d->rect.x + d->rect.z) - 1);
            int y = std::clamp(int(d->rect.y + py), int(d->rect.y), int(d->rect.y + d->rect.w) - 1);
            picture = texture->GetPixel(x, y);
        }
    }
    else if (auto* texture = dynamic_cast<UiTexture*>(s.widget); texture && texture->mainTexture)
    {
        const Texture& tex = *texture->mainTexture;
        // At the far edge along is 1, which on a width of 256 gives 256, one past the last column.
        picture = tex.GetPixel(std::clamp(int(along.x * float(tex.Width())), 0, tex.Width() - 1),
                               std::clamp(int(along.y * float(tex.Height())), 0, tex.Height() - 1));
    }
    return {picture.r * tint.r, picture.g * tint.g, picture.b * tint.b, picture.a * tint.a};
}

// The widgets (not captions) that reach into a caption's rectangle, in
// drawing order: those drawn before it and those drawn after it.
struct Around
{
    // Both lists run back to front and point into the shown list, which must not grow or be sorted
    // while they are in use.
    std::vector<const Shown*> behind, front;
};

Around around(const std::vector<Shown>& shown, size_t caption)
{
    Around out;
    const Rect& r = shown[caption].rect;
    // Other captions are left out, as CheckUiLayout compares those in pairs. Boxes that merely
    // touch have an empty intersection and are skipped as well.
    for (size_t i = 0; i < shown.size(); ++i)
        if (i != caption && !shown[i].label && !shown[i].rect.Intersect(r).Empty())
            (i < caption ? out.behind : out.front).push_back(&shown[i]);
    return out;
}

// What lies under a caption's point: the colours of the widgets drawn
// before it, blended back to front; alpha is how much of it they cover.
Color backgroundAt(const Around& near, const Vec2& p)
{
    Color out = Color::Clear();
    for (const Shown* s : near.behind)
    {
        Color c = colourAt(*s, p);
        if (c.a <= 0.0f)
            continue;
        // Blends each widget over the result so far: white at alpha 0.25 over opaque black gives
        // 0.25 grey at alpha 1. Incomplete cover leaves the colour too dark, and checkCaption
        // leaves out points below 0.95.
        out = {c.r * c.a + out.r * (1.0f - c.a), c.g * c.a + out.g * (1.0f - c.a),
               c.b * c.a + out.b * (1.0f - c.a), c.a + out.a * (1.0f - c.a)};
    }
    return out;
}

// The frontmost widget drawn after a caption that hides its point, or null.
const Shown* coverAt(const Around& near, const Vec2& p)
{
    // Each widget is judged alone: two of alpha 0.4 on top of each other do not count as a cover.
    for (auto it = near.front.rbegin(); it != near.front.rend(); ++it)
        if (colourAt(**it, p).a >= SOLID_ALPHA)
            return *it;
    return nullptr;
}

// The face a caption is drawn on: the frontmost widget before it that is
// solid under its centre.
const Shown* faceOf(const Around& near, const Vec2& centre)
{
    for (auto it = near.behind.rbegin(); it != near.behind.rend(); ++it)
        if (colourAt(**it, centre).a >= SOLID_ALPHA)
            return *it;
    return nullptr;
}

std::string format(float value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

std::vector<Color> captionColours(const UiLabel& label)
{
    std::vector<Color> colours;
    // Glyphs of one caption can differ in colour; each distinct colour is kept once and later
    // tested for contrast by itself.
    for (const UiTextLayout::Glyph& g : label.Layout().glyphs)
        if (std::none_of(colours.begin(), colours.end(), [&g](const Color& c) { return c == g.color; }))
            colours.push_back(g.color);
    return colours;
}

struct Caption
{
    size_t index;
    // Set by checkCaption when all samples are covered; such a caption takes no part in the pair
    // check or the report.
    bool hidden = false;
};

// Samples a caption: whether it is hidden or partly covered, and its
// weakest contrast row by row (a face's gradient runs from top to bottom).
void checkCaption(const std::vector<Shown>& shown, Caption& caption, std::vector<UiLayoutFault>& faults)
{
    const Shown& s = shown[caption.index];
    const Around near = around(shown, caption.index);
    const std::vector<Color> inks = captionColours(*s.label);
    Vec2 size = s.rect.max - s.rect.min;
    int covered = 0;
    const Shown* cover = nullptr;
    // Keeps this high value when no row has a solid background, as for a caption wholly over the
    // 3D view.
    float worst = 100.0f;
    for (int row = 0; row < SAMPLES_Y; ++row)
    {
        Color sum = Color::Clear();
        int solid = 0;
        for (int col = 0; col < SAMPLES_X; ++col)
        {
            // Samples sit at cell centres: column 0 of 8 lies at 0.0625 of the width, so none
            // falls on an edge.
            Vec2 p =
                s.rect.min + size * Vec2((float(col) + 0.5f) / SAMPLES_X, (float(row) + 0.5f) / SAMPLES_Y);
            if (const Shown* c = coverAt(near, p))
            {
                ++covered;
                cover = c;
                continue;
            }
            Color bg = backgroundAt(near, p);
            if (bg.a < 0.95f)
                continue; // over the 3D view
            // Averaged over the row and not the whole caption, so a weak row of a gradient is not
            // lost among stronger ones.
            sum = {sum.r + bg.r, sum.g + bg.g, sum.b + bg.b, 1.0f};
            ++solid;
        }
        // Skipping the row also avoids a division by zero below.
        if (solid == 0)
            continue;
        Color bg{sum.r / float(solid), sum.g / float(solid), sum.b / float(solid)};
        for (const Color& ink : inks)
        {
            // Translucent ink is mixed with its background first: white at alpha 0.5 on black is
            // measured as 0.5 grey.
            Color drawn{ink.r * ink.a + bg.r * (1.0f - ink.a), ink.g * ink.a + bg.g * (1.0f - ink.a),
                        ink.b * ink.a + bg.b * (1.0f - ink.a)};
            worst = std::min(worst, ContrastRatio(drawn, bg));
        }
    }
    if (covered == SAMPLES_X * SAMPLES_Y)
    {
        caption.hidden = true;
        return;
    }
    // cover is the last covering widget met, so one name may stand for several.
    if (covered > 0)
        faults.push_back(
            {UiLayoutFault::Kind::Covered, captionOf(*s.label) + " is partly covered by " + nameOf(*cover)});
    const Shown* face = faceOf(near, s.rect.Centre());
    if (worst < PaintPalette::MIN_CAPTION_CONTRAST)
        faults.push_back(
            {UiLayoutFault::Kind::Contrast, captionOf(*s.label) + " has a contrast of " + format(worst) +
                                                " on " + (face ? nameOf(*face) : std::string("its face"))});
    Rect box = face ? face->rect : screenArea();
    // Both rectangles are cut by clipping panels, so text scrolled partly out of a list is
    // measured by the part that shows.
    if (!s.rect.Inside(box))
        faults.push_back({UiLayoutFault::Kind::Overflow,
                          captionOf(*s.label) + " is " + format(size.x) + " by " + format(size.y) +
                              " and reaches past " + (face ? nameOf(*face) : std::string("the screen"))});
}

bool tappable(const GameObject& object)
{
    // Looks at the collider's own object, not its parents; a disabled receiver does not count.
    for (const auto& c : object.Components())
        if (c->Enabled() && dynamic_cast<const UiEventReceiver*>(c.get()))
            return true;
    return false;
}

void checkTappables(World& world, std::vector<UiLayoutFault>& faults)
{
    struct Tap
    {
        const UiBoxCollider* collider;
        Rect rect;
    };
    std::vector<Tap> taps;
    std::vector<UiBoxCollider*> colliders;
    for (UiRoot* root : UiRoot::Roots())
    {
        if (root->GetGameObject()->GetWorld() != &world || !root->IsActiveAndEnabled())
            continue;
        root->GetGameObject()->GetComponentsInChildren(colliders);
        for (const UiBoxCollider* c : colliders)
        {
            if (!c->Enabled() || !tappable(*c->GetGameObject()))
                continue;
            // The absolute value keeps the corners ordered for a negative size; the box's z is
            // left out.
            Vec2 half = glm::abs(Vec2(c->size)) * 0.5f;
            const Transform& t = *c->GetTransform();
            // Unlike a caption's, this rectangle is cut to the screen too, so parts that cannot be
            // reached do not count as crowded.
            Rect r = screenRect(*root, t, Vec2(c->center) - half, Vec2(c->center) + half)
                         .Intersect(clipOf(*root, t))
                         .Intersect(screenArea());
            if (!r.Empty())
                taps.push_back({c, r});
        }
    }
    for (size_t a = 0; a < taps.size(); ++a)
        for (size_t b = a + 1; b < taps.size(); ++b)
            if (taps[a].rect.Overlaps(taps[b].rect))
            {
                // Smaller depth is in front; on equal depths the one met first counts as front.
                bool aFront = taps[a].collider->Depth() <= taps[b].collider->Depth();
                const Tap& front = aFront ? taps[a] : taps[b];
                const Tap& back = aFront ? taps[b] : taps[a];
                // A control on a larger area that takes the drags and taps
                // around it (a scrolling list, a tap to skip) is nested, not crowded.
                if (front.rect.Inside(back.rect))
                    continue;
                faults.push_back({UiLayoutFault::Kind::Crowded, pathOf(*front.collider->GetGameObject()) +
                                                                    " lies over " +
                                                                    pathOf(*back.collider->GetGameObject())});
            }
}

// A copy of a later caption's text drawn just behind it is its shadow, part
// of that caption rather than one of its own.
bool isShadow(const std::vector<Shown>& shown, size_t i)
{
    // Looks at what is drawn later, so of two equal copies the last remains a caption. Both
    // corners must be close: a shift of 2 by 2 pixels is 2.83 and passes, 3 by 3 is 4.24 and does
    // not.
    for (size_t j = i + 1; j < shown.size(); ++j)
        if (shown[j].label && shown[j].label->Text() == shown[i].label->Text() &&
            glm::length(shown[j].rect.min - shown[i].rect.min) <= SHADOW_OFFSET &&
            glm::length(shown[j].rect.max - shown[i].rect.max) <= SHADOW_OFFSET)
            return true;
    return false;
}

} // namespace

UiLayoutReport CheckUiLayout(World& world)
{
    UiLayoutReport report;
    std::vector<UiLayoutFault>& faults = report.faults;
    std::vector<Shown> shown = shownWidgets(world);
    std::vector<Caption> captions;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].label && !isShadow(shown, i))
        {
            captions.push_back({i});
            checkCaption(shown, captions.back(), faults);
        }
    // Needs a second pass, because hidden must be known for both captions of a pair.
    for (size_t a = 0; a < captions.size(); ++a)
        for (size_t b = a + 1; b < captions.size(); ++b)
        {
            const Shown& x = shown[captions[a].index];
            const Shown& y = shown[captions[b].index];
            if (!captions[a].hidden && !captions[b].hidden && x.rect.Overlaps(y.rect))
                faults.push_back(
                    {UiLayoutFault::Kind::Overlap, captionOf(*x.label) + " overlaps " + captionOf(*y.label)});
        }
    // The report borrows the labels from the world, so its pointers hold no longer than the labels
    // live.
    for (const Caption& c : captions)
        if (!c.hidden)
            report.captions.push_back(shown[c.index].label);
    checkTappables(world, faults);
    return report;
}

const char* UiLayoutFaultName(UiLayoutFault::Kind kind)
{
    switch (kind)
    {
    case UiLayoutFault::Kind::Overlap:
        return "overlap";
    case UiLayoutFault::Kind::Overflow:
        return "overflow";
    case UiLayoutFault::Kind::Covered:
        return "covered";
    case UiLayoutFault::Kind::Contrast:
        return "contrast";
    case UiLayoutFault::Kind::Crowded:
        return "crowded";
    }
    // Reached for a value outside the enum; an enumerator added without a case would end here as
    // well.
    return "?";
}

} // namespace qg
