#include "engine/ui/ui_root.h"

#include "engine/render/camera.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

#include <algorithm>

namespace qg
{

std::vector<UiRoot*>& UiRoot::roots()
{
    static std::vector<UiRoot*> list;
    return list;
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
    }
};
} // namespace

void UiRoot::Awake()
{
    ApplyScale();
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

void UiRoot::ApplyScale()
{
    float h = float(std::max(manualHeight, 1));
    GetTransform()->SetLocalScale(Vec3(2.0f / h));
}

Vec2 UiRoot::ScreenSize()
{
    int w = Camera::ScreenWidth(), h = Camera::ScreenHeight();
    if (w <= 0 || h <= 0)
        return {1280.0f, 720.0f};
    return {float(w), float(h)};
}

float UiRoot::PixelAdjustment() const
{
    return float(manualHeight) / ScreenSize().y;
}

Vec2 UiRoot::WorldToScreen(const Vec3& world) const
{
    Vec2 screen = ScreenSize();
    Vec3 rel = world - GetTransform()->Position();
    return {screen.x * 0.5f + rel.x * screen.y * 0.5f, screen.y * 0.5f + rel.y * screen.y * 0.5f};
}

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

struct DrawEntry
{
    float z;
    std::vector<OverlayQuad> quads;
};

void collect(UiRoot& root, std::vector<DrawEntry>& out)
{
    root.ApplyScale();
    for (UiAnchor* anchor : root.GetGameObject()->GetComponentsInChildren<UiAnchor>())
        if (anchor->Enabled())
            anchor->Apply();

    for (UiWidget* widget : root.GetGameObject()->GetComponentsInChildren<UiWidget>())
    {
        if (!widget->Enabled())
            continue;
        UiGeometry geometry;
        widget->Fill(geometry);
        if (geometry.quads.empty())
            continue;
        const Transform* t = widget->GetTransform();
        Mat4 m = t->LocalToWorld();
        UiPanel* panel = widget->Panel();
        bool clip = panel && panel->clipping != UiClipping::None;
        Vec4 clipRect{0.0f};
        if (clip)
        {
            Vec2 lo = panel->ClipMin(), hi = panel->ClipMax();
            Vec2 a = root.WorldToScreen(panel->GetTransform()->TransformPoint({lo.x, lo.y, 0.0f}));
            Vec2 b = root.WorldToScreen(panel->GetTransform()->TransformPoint({hi.x, hi.y, 0.0f}));
            Vec2 mn = glm::min(a, b), mx = glm::max(a, b);
            clipRect = {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
        }
        DrawEntry entry{t->Position().z, {}};
        for (const UiQuad& q : geometry.quads)
        {
            OverlayQuad o;
            Vec3 centre{0.0f};
            for (int i = 0; i < 4; ++i)
            {
                Vec3 w = Vec3(m * Vec4(q.corners[i], 0.0f, 1.0f));
                centre += w * 0.25f;
                o.corners[i] = root.WorldToScreen(w);
                o.uvs[i] = q.uvs[i];
            }
            o.texture = geometry.texture;
            o.color = q.color;
            if (clip)
            {
                o.clip = true;
                o.clipRect = clipRect;
                o.color.a *= panel->ClipFactor(centre);
            }
            if (o.color.a > 0.001f)
                entry.quads.push_back(std::move(o));
        }
        out.push_back(std::move(entry));
    }
}

} // namespace

void UiRoot::DrawAll(World& world)
{
    std::vector<DrawEntry> entries;
    std::vector<UiRoot*> list = roots();
    for (UiRoot* root : list)
        if (root->GetGameObject()->GetWorld() == &world && root->IsActiveAndEnabled())
            collect(*root, entries);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.z > b.z; });
    int order = BASE_ORDER;
    for (DrawEntry& e : entries)
    {
        for (OverlayQuad& q : e.quads)
        {
            q.order = order;
            ScreenOverlay::Add(q);
        }
        ++order;
    }
}

} // namespace qg
