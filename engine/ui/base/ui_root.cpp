/*
 * Draws a world's interface as screen quads and converts between screen pixels and world
 * positions. Enabled roots keep themselves in one static list, and a waking root asks its world
 * for the service that calls DrawAll. For each active root of the world, collect applies scale and
 * anchors, has the widgets fill a shared geometry and sends their quads through emit. DrawAll then
 * sorts the widgets' runs by depth and hands them to the overlay. Its working lists are static, so
 * it must not run on two threads at once or inside itself.
 */
#include "engine/ui/base/ui_root.h"

#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/screen_overlay.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_anchor.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_widget.h"

#include <algorithm>

namespace qg
{

std::vector<UiRoot*>& UiRoot::roots()
{
    static auto* list = new std::vector<UiRoot*>; // outlives cached templates
    return *list;
}

namespace
{
// Draws the interface of a world once a frame, after every LateUpdate.
class UiDrawService : public WorldService
{
public:
    explicit UiDrawService(World& world)
    {
        world.AddSystem(FramePhase::Physics, [&world] { UiRoot::DrawAll(world); });
        // A new scene's pictures go to the GPU as its load ends, sparing its
        // first frame (the loading screen's) the uploads.
        world.SceneLoaded.Add(
            [&world](const std::string&)
            {
                SceneRenderer* renderer = SceneRenderer::Current();
                if (renderer && renderer->Device().SupportsWarmUp())
                    renderer->Prepare(UiRoot::Textures(world));
            });
    }
};
} // namespace

void UiRoot::Awake()
{
    ApplyScale();
    // Called for its effect, the draw system that the service's constructor adds to the world; the
    // returned service is not used.
    if (World* world = GetGameObject()->GetWorld())
        world->GetService<UiDrawService>();
}

void UiRoot::OnEnable()
{
    roots().push_back(this);
}

void UiRoot::OnDisable()
{
    auto& list = roots();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Makes manualHeight units span 2 world units, the height that WorldToScreen spreads over the full
// screen. A manualHeight of 720 gives a scale of 2 / 720; values below 1 count as 1, which avoids
// dividing by zero.
void UiRoot::ApplyScale()
{
    float h = float(std::max(manualHeight, 1));
    GetTransform()->SetLocalScale(Vec3(2.0f / h));
}

Vec2 UiRoot::ScreenSize()
{
    int w = Camera::ScreenWidth(), h = Camera::ScreenHeight();
    // The fallback also keeps the height above zero for the divisions in PixelAdjustment and
    // ScreenToWorld.
    if (w <= 0 || h <= 0)
        return {1280.0f, 720.0f};
    return {float(w), float(h)};
}

float UiRoot::PixelAdjustment() const
{
    // Interface units per screen pixel: a manualHeight of 720 on a screen 1440 high gives 0.5.
    return float(manualHeight) / ScreenSize().y;
}

Vec2 UiRoot::WorldToScreen(const Vec3& world) const
{
    Vec2 screen = ScreenSize();
    Vec3 rel = world - GetTransform()->Position();
    // Both axes scale by half the screen height, so shapes keep their proportions and the root
    // sits at the centre. At 1280 by 720, a point 1 right of and 0.5 above the root lands at (640
    // + 360, 360 + 180) = (1000, 540).
    return {screen.x * 0.5f + rel.x * screen.y * 0.5f, screen.y * 0.5f + rel.y * screen.y * 0.5f};
}

// Undoes WorldToScreen for x and y. A pixel carries no depth, so the caller's z is returned
// unchanged.
Vec3 UiRoot::ScreenToWorld(const Vec2& point, float z) const
{
    Vec2 screen = ScreenSize();
    Vec3 origin = GetTransform()->Position();
    return {origin.x + (point.x - screen.x * 0.5f) * 2.0f / screen.y,
            origin.y + (point.y - screen.y * 0.5f) * 2.0f / screen.y, z};
}

UiRoot* UiRoot::Find(const Transform* t)
{
    return t ? t->GetGameObject()->GetComponentInParent<UiRoot>() : nullptr;
}

namespace
{

// One widget's quads: a run of the frame's quad list, drawn at its depth.
struct DrawEntry
{
    float z;
    size_t order; // widgets of equal depth keep the order they were met in
    // An index rather than a pointer, since the quad list may reallocate as later widgets add to
    // it.
    size_t first;
    size_t count;
};

// A clipping panel's rectangle on screen, worked out once a frame.
struct PanelClip
{
    const UiPanel* panel;
    Vec4 rect;
};

// Lists the interface fills every frame, kept so that a steady frame
// allocates nothing.
struct DrawLists
{
    std::vector<UiRoot*> roots;
    std::vector<UiAnchor*> anchors;
    std::vector<UiWidget*> widgets;
    std::vector<DrawEntry> entries;
    std::vector<OverlayQuad> quads;
    std::vector<PanelClip> clips;
    UiGeometry geometry;
};

// The corners run around the quad: s goes from c[0] to c[1] and from c[3] to c[2], and t goes from
// the first side to the second.
template <class T> T bilinear(const T (&c)[4], float s, float t)
{
    return glm::mix(glm::mix(c[0], c[1], s), glm::mix(c[3], c[2], s), t);
}

// One quad to the screen. Under a clipping panel the quad is cut to the
// clip rectangle; a quad reaching into the soft edge is split into cells
// that fade by their distance to the edge.
void emit(UiRoot& root, const UiQuad& q, const Mat4& m, UiPanel* panel, const Vec4& clipRect,
          const std::shared_ptr<Texture>& texture, std::vector<OverlayQuad>& out)
{
    Vec3 w[4];
    for (int i = 0; i < 4; ++i)
        w[i] = Vec3(m * Vec4(q.corners[i], 0.0f, 1.0f));
    int cellsX = 1, cellsY = 1;
    if (panel)
    {
        // The area that shows fully is convex, so when all four corners have factor 1 the whole
        // quad does, and one cell is enough.
        float least = 1.0f;
        for (const Vec3& p : w)
            least = std::min(least, panel->ClipFactor(p));
        Vec3 local[4];
        for (int i = 0; i < 4; ++i)
            local[i] = panel->GetTransform()->InverseTransformPoint(w[i]);
        if (least < 1.0f)
        {
            // Split along an axis whose soft edge the quad reaches: cells a
            // quarter of the softness long, at most 16.
            Vec2 lo = local[0], hi = local[0];
            for (const Vec3& p : local)
            {
                lo = glm::min(lo, Vec2(p));
                hi = glm::max(hi, Vec2(p));
            }
            Vec2 inLo = panel->InnerClipMin(), inHi = panel->InnerClipMax();
            auto cells = [&](int axis, float along)
            {
                float soft = panel->clipSoftness[axis];
                if (soft <= 0.0f || (lo[axis] >= inLo[axis] && hi[axis] <= inHi[axis]))
                    return 1;
                // With softness 4 a cell is 1 unit long: a side of 10 units gives 10 cells, one of
                // 100 is held to 16.
                return std::clamp(int(std::ceil(along / (soft * 0.25f))), 1, 16);
            };
            // Opposite sides can differ in length when the quad is not a parallelogram, so the
            // longer one sets the count.
            cellsX = cells(0, std::max(glm::length(local[1] - local[0]), glm::length(local[2] - local[3])));
            cellsY = cells(1, std::max(glm::length(local[3] - local[0]), glm::length(local[2] - local[1])));
        }
    }
    // The conversion to pixels only scales and shifts, so cells interpolated from these four
    // points land where their own world corners would.
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i)
        screen[i] = root.WorldToScreen(w[i]);
    for (int y = 0; y < cellsY; ++y)
        for (int x = 0; x < cellsX; ++x)
        {
            float s0 = float(x) / float(cellsX), s1 = float(x + 1) / float(cellsX);
            float t0 = float(y) / float(cellsY), t1 = float(y + 1) / float(cellsY);
            // Cell corners keep the quad's own order, so positions and texture coordinates stay
            // paired. With 4 cells across, cell 1 covers s from 0.25 to 0.5.
            const float ss[4] = {s0, s1, s1, s0}, ts[4] = {t0, t0, t1, t1};
            OverlayQuad o;
            for (int i = 0; i < 4; ++i)
            {
                o.corners[i] = bilinear(screen, ss[i], ts[i]);
                o.uvs[i] = bilinear(q.uvs, ss[i], ts[i]);
            }
            o.texture = texture;
            o.color = q.color;
            if (panel)
            {
                o.clip = true;
                o.clipRect = clipRect;
                // Each cell has a single fade, sampled at its middle, so a soft edge is a row of
                // small steps.
                o.color.a *= panel->ClipFactor(bilinear(w, (s0 + s1) * 0.5f, (t0 + t1) * 0.5f));
            }
            if (o.color.a > 0.001f)
                out.push_back(std::move(o));
        }
}

Vec4 clipRectOf(UiRoot& root, const UiPanel& panel, std::vector<PanelClip>& clips)
{
    for (const PanelClip& c : clips)
        if (c.panel == &panel)
            return c.rect;
    Vec2 lo = panel.ClipMin(), hi = panel.ClipMax();
    Vec2 a = root.WorldToScreen(panel.GetTransform()->TransformPoint({lo.x, lo.y, 0.0f}));
    Vec2 b = root.WorldToScreen(panel.GetTransform()->TransformPoint({hi.x, hi.y, 0.0f}));
    // A panel with a negative scale swaps its corners; sorting them keeps width and height from
    // going negative.
    Vec2 mn = glm::min(a, b), mx = glm::max(a, b);
    Vec4 rect{mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
    clips.push_back({&panel, rect});
    return rect;
}

void collect(UiRoot& root, DrawLists& lists)
{
    // Scale and anchors come before the widgets, whose matrices and depths are read from
    // transforms under this root. Setting the scale on each pass also picks up a changed
    // manualHeight.
    root.ApplyScale();
    root.GetGameObject()->GetComponentsInChildren(lists.anchors);
    for (UiAnchor* anchor : lists.anchors)
        if (anchor->Enabled())
            anchor->Apply();

    root.GetGameObject()->GetComponentsInChildren(lists.widgets);
    UiGeometry& geometry = lists.geometry;
    for (UiWidget* widget : lists.widgets)
    {
        if (!widget->Enabled())
            continue;
        // One geometry serves all the widgets, so the previous widget's texture and quads must go
        // before Fill.
        geometry.texture.reset();
        geometry.quads.clear();
        widget->Fill(geometry);
        if (geometry.quads.empty())
            continue;
        const Transform* t = widget->GetTransform();
        Mat4 m = t->LocalToWorld();
        UiPanel* panel = widget->Panel();
        bool clip = panel && panel->clipping != UiClipping::None;
        Vec4 clipRect = clip ? clipRectOf(root, *panel, lists.clips) : Vec4(0.0f);
        DrawEntry entry{t->Position().z, lists.entries.size(), lists.quads.size(), 0};
        for (const UiQuad& q : geometry.quads)
            emit(root, q, m, clip ? panel : nullptr, clipRect, geometry.texture, lists.quads);
        // Counted after emit, since one quad can become several cells or none.
        entry.count = lists.quads.size() - entry.first;
        lists.entries.push_back(entry);
    }
}

} // namespace

// Fills the widgets only to learn their textures, without applying scale, anchors or clipping.
// Each texture is listed once, in the order first met.
std::vector<std::shared_ptr<Texture>> UiRoot::Textures(World& world)
{
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<UiWidget*> widgets;
    UiGeometry geometry;
    for (UiRoot* root : roots())
    {
        if (root->GetGameObject()->GetWorld() != &world || !root->IsActiveAndEnabled())
            continue;
        root->GetGameObject()->GetComponentsInChildren(widgets);
        for (UiWidget* widget : widgets)
        {
            if (!widget->Enabled())
                continue;
            geometry.texture.reset();
            geometry.quads.clear();
            widget->Fill(geometry);
            if (!geometry.quads.empty() && geometry.texture &&
                std::find(textures.begin(), textures.end(), geometry.texture) == textures.end())
                textures.push_back(geometry.texture);
        }
    }
    return textures;
}

void UiRoot::DrawAll(World& world)
{
    static DrawLists lists;
    lists.entries.clear();
    lists.quads.clear();
    lists.clips.clear();
    // A copy, so that a root enabled or disabled during the loop does not invalidate its
    // iterators.
    lists.roots = roots();
    for (UiRoot* root : lists.roots)
        if (root->GetGameObject()->GetWorld() == &world && root->IsActiveAndEnabled())
            collect(*root, lists);
    // The larger z comes first. The tie-break is needed because std::sort may reorder equal
    // elements, which could make widgets of the same depth swap between frames.
    std::sort(lists.entries.begin(), lists.entries.end(),
              [](const DrawEntry& a, const DrawEntry& b)
              { return a.z != b.z ? a.z > b.z : a.order < b.order; });
    int order = BASE_ORDER;
    for (const DrawEntry& e : lists.entries)
    {
        // All quads of a widget share one order number. Widgets met with z 5, 2 and 5 get
        // BASE_ORDER, BASE_ORDER + 2 and BASE_ORDER + 1.
        for (size_t i = e.first; i < e.first + e.count; ++i)
        {
            OverlayQuad& q = lists.quads[i];
            q.order = order;
            ScreenOverlay::Add(q);
        }
        ++order;
    }
    // The overlay holds the frame's textures from here.
    lists.quads.clear();
    // The lists are static, so without this the last widget's texture would stay held until the
    // next draw, and a painted picture is let go only when nothing holds it.
    lists.geometry.texture.reset();
}

} // namespace qg
