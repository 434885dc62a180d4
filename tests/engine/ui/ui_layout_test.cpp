/*
 * Checks how the UI turns units into screen pixels and widgets into quads. The tests set up
 * widgets, anchors or panels in the fixture's world and read the result at one of two levels:
 * Fill() gives geometry in the widget's unit rectangle, while UiRoot::DrawAll() sends finished
 * quads to ScreenOverlay, where Take() collects them in screen pixels. Outside the root scale
 * test, the expected pixels follow from a 1280 by 720 screen at two pixels a unit, with the origin
 * at the bottom left.
 */
#include "engine/render/gpu/texture.h"
#include "engine/ui/base/ui_anchor.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_panel.h"
#include "ui_fixture.h"

#include <algorithm>

namespace qg::test
{
namespace
{

using UiLayout = UiFixture;

// The screen rectangle the overlay got for a quad.
struct ScreenRect
{
    Vec2 min, max;
};
ScreenRect rectOf(const OverlayQuad& q)
{
    // Starts from a real corner, not from zero, so the result holds for quads anywhere on the
    // screen and in any corner order.
    ScreenRect r{q.corners[0], q.corners[0]};
    for (auto& c : q.corners)
    {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

TEST_F(UiLayout, RootScaleAndPixelAdjustmentFollowTheManualHeight)
{
    struct Case
    {
        int manual, screenHeight;
        // Units per screen pixel, manual / screenHeight: 320 units on 1080 pixels give 0.2963.
        float adjustment;
    };
    for (Case c : {Case{320, 720, 320.0f / 720.0f}, Case{360, 720, 0.5f}, Case{320, 1080, 0.29629629f},
                   Case{360, 1536, 0.234375f}})
    {
        // Multiplied before dividing, as these are integers: 1536 * 16 / 9 gives 2730, while 16 /
        // 9 taken first would be 1.
        Camera::SetScreenSize(c.screenHeight * 16 / 9, c.screenHeight);
        root->manualHeight = c.manual;
        root->ApplyScale();
        EXPECT_FLOAT_EQ(root->PixelAdjustment(), c.adjustment) << c.manual << " on " << c.screenHeight;
        // The screen is two world units tall, so manualHeight units must fit into 2.
        EXPECT_FLOAT_EQ(root->GetTransform()->LocalScale().y, 2.0f / float(c.manual));
        // The top edge of the screen is manualHeight / 2 units above the centre.
        Vec2 top = root->WorldToScreen(root->GetTransform()->TransformPoint({0, c.manual * 0.5f, 0}));
        EXPECT_NEAR(top.y, float(c.screenHeight), 1e-2f);
    }
}

TEST_F(UiLayout, AnchorsHoldToTheNineSidesWithRelativeOffsets)
{
    struct Case
    {
        UiPivot side;
        Vec2 relative;
        // The side's point plus relativeOffset times the screen size. Top with (-0.17, -0.4) gives
        // 640 - 0.17 * 1280 = 422.4 and 720 - 0.4 * 720 = 432.
        Vec2 expected; // screen pixels
    };
    const Case cases[] = {
        {UiPivot::BottomLeft, {0, 0}, {0, 0}},
        {UiPivot::Bottom, {0, 0.1f}, {640, 72}},
        {UiPivot::BottomRight, {-0.1f, 0}, {1152, 0}},
        {UiPivot::Left, {0.25f, 0}, {320, 360}},
        {UiPivot::Center, {0, 0}, {640, 360}},
        {UiPivot::Right, {0, -0.5f}, {1280, 0}},
        {UiPivot::TopLeft, {0, 0}, {0, 720}},
        {UiPivot::Top, {-0.17f, -0.4f}, {422.4f, 432}},
        {UiPivot::TopRight, {-0.415f, -0.38f}, {748.8f, 446.4f}},
    };
    for (const Case& c : cases)
    {
        GameObject* o = Add("Anchored", {0, 0, 7});
        auto* a = o->AddComponent<UiAnchor>();
        a->side = c.side;
        a->relativeOffset = c.relative;
        a->Apply();
        Vec2 s = root->WorldToScreen(o->GetTransform().Position());
        EXPECT_NEAR(s.x, c.expected.x, 1e-2f) << int(c.side);
        EXPECT_NEAR(s.y, c.expected.y, 1e-2f) << int(c.side);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().z, 7.0f) << "depth stays";
        world.DestroyImmediate(o);
    }
    // The roots apply anchors every frame: a changed offset shows at once.
    GameObject* o = Add("Anchored", {0, 0, 0});
    auto* a = o->AddComponent<UiAnchor>();
    a->side = UiPivot::Left;
    Frame();
    a->relativeOffset = {0.5f, 0.0f};
    Frame();
    EXPECT_NEAR(root->WorldToScreen(o->GetTransform().Position()).x, 640.0f, 1e-2f);
}

TEST_F(UiLayout, WidgetSizeIsItsScaleAroundThePivot)
{
    UiSprite* s = AddSprite("Box", {10, 20, 0}, {100, 50});
    s->pivot = UiPivot::BottomLeft;
    UiRoot::DrawAll(world);
    auto quads = ScreenOverlay::Take();
    ASSERT_EQ(quads.size(), 1u);
    ScreenRect r = rectOf(quads[0]);
    // With the pivot at the bottom left, the box starts at its own position: 640 + 10 * 2 = 660
    // and 360 + 20 * 2 = 400.
    EXPECT_NEAR(r.min.x, 660.0f, 1e-3f);
    EXPECT_NEAR(r.min.y, 400.0f, 1e-3f);
    EXPECT_NEAR(r.max.x - r.min.x, 200.0f, 1e-3f);
    EXPECT_NEAR(r.max.y - r.min.y, 100.0f, 1e-3f);

    // Pixel perfect: the scale becomes the sprite's size in the atlas.
    s->MakePixelPerfect();
    EXPECT_EQ(s->GetTransform()->LocalScale(), Vec3(64, 64, 1));
}

TEST_F(UiLayout, LowerDepthDrawsInFrontWhateverTheOrderOfCreation)
{
    // The order of creation runs neither back to front nor front to back, so it cannot give the
    // expected colours by chance.
    UiSprite* front = AddSprite("Front", {0, 0, -5}, {10, 10});
    UiSprite* back = AddSprite("Back", {0, 0, 5}, {10, 10});
    UiSprite* middle = AddSprite("Middle", {0, 0, 0}, {10, 10});
    front->color = Color::Red();
    back->color = Color::Blue();
    middle->color = Color::Green();
    UiRoot::DrawAll(world);
    auto quads = ScreenOverlay::Take(); // sorted by order, back first
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, Color::Blue());
    EXPECT_EQ(quads[1].color, Color::Green());
    EXPECT_EQ(quads[2].color, Color::Red());
    EXPECT_LT(quads[0].order, quads[2].order);
}

TEST_F(UiLayout, SlicedSpritesKeepTheirCornersTiledOnesRepeat)
{
    UiSprite* s = AddSprite("Sliced", {0, 0, 0}, {200, 100});
    s->type = UiSpriteType::Sliced;
    UiGeometry g;
    s->Fill(g);
    ASSERT_EQ(g.quads.size(), 9u);
    // The bottom-left corner is 8 units (the border) wide and high: 8/200 and 8/100 of the unit rect.
    const UiQuad& corner = g.quads[0];
    EXPECT_NEAR(corner.corners[2].x - corner.corners[0].x, 8.0f / 200.0f, 1e-5f);
    EXPECT_NEAR(corner.corners[2].y - corner.corners[0].y, 8.0f / 100.0f, 1e-5f);
    // Smaller than its borders, the corners shrink to fit.
    s->GetTransform()->SetLocalScale({10, 10, 1});
    g.quads.clear();
    s->Fill(g);
    // Two borders of 8 want 16 units where only 10 are there. The loop adds up the widths in the
    // first quad's row; a total of 1 means the shrunken pieces still span the sprite exactly.
    float w = 0.0f;
    for (auto& q : g.quads)
        if (q.corners[0].y == g.quads[0].corners[0].y)
            w += q.corners[1].x - q.corners[0].x;
    EXPECT_NEAR(w, 1.0f, 1e-5f);

    s->type = UiSpriteType::Tiled;
    s->GetTransform()->SetLocalScale({160, 64, 1});
    g.quads.clear();
    s->Fill(g);
    EXPECT_EQ(g.quads.size(), 3u); // 64 + 64 + 32
    // The last tile is cut, not squeezed: its 32 of 64 units use half the texture width.
    EXPECT_NEAR(g.quads[2].uvs[1].x - g.quads[2].uvs[0].x, (g.quads[0].uvs[1].x - g.quads[0].uvs[0].x) * 0.5f,
                1e-5f);
}

float area(const UiQuad& q)
{
    // Shoelace sum. The absolute value makes it hold for either winding, and a quad with two equal
    // neighbouring corners counts as the triangle it is.
    float a = 0.0f;
    for (int i = 0; i < 4; ++i)
    {
        const Vec2& p = q.corners[i];
        const Vec2& n = q.corners[(i + 1) % 4];
        a += p.x * n.y - n.x * p.y;
    }
    return std::abs(a) * 0.5f;
}

TEST_F(UiLayout, FilledSpritesShowTheirShareHorizontallyAndRadially)
{
    UiSprite* s = AddSprite("Fill", {0, 0, 0}, {100, 100});
    s->type = UiSpriteType::Filled;
    s->fillAmount = 0.3f;
    UiGeometry g;
    s->Fill(g);
    ASSERT_EQ(g.quads.size(), 1u);
    EXPECT_NEAR(g.quads[0].corners[1].x - g.quads[0].corners[0].x, 0.3f, 1e-5f);
    EXPECT_NEAR(g.quads[0].corners[0].x, -0.5f, 1e-5f) << "fills from the left";

    s->fillDirection = UiFillDirection::Radial360;
    for (float f : {0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 1.0f})
    {
        s->fillAmount = f;
        g.quads.clear();
        s->Fill(g);
        float covered = 0.0f;
        for (auto& q : g.quads)
            covered += area(q);
        // One quad for each quarter begun: 0.4 gives ceil(1.6) = 2. The 1e-4 keeps rounding noise
        // at a full quarter, such as 0.25, from asking for one more.
        EXPECT_EQ(g.quads.size(), size_t(std::ceil(f * 4.0f - 1e-4f))) << f;
        // A radial fill of a square covers by angle: exact at eighths.
        if (std::fmod(f * 8.0f, 1.0f) < 1e-4f)
        {
            // Reached for 0.25, 0.5 and 1. Between eighths, as at 0.1, the area differs from the
            // share of the angle.
            EXPECT_NEAR(covered, f, 1e-4f) << f;
        }
    }
    // A quarter clockwise from the top covers the top-right quadrant.
    s->fillAmount = 0.25f;
    g.quads.clear();
    s->Fill(g);
    // Corners are measured from the sprite's centre, so the top-right quadrant has no negative
    // coordinate beyond rounding.
    for (auto& c : g.quads[0].corners)
        EXPECT_TRUE(c.x >= -1e-5f && c.y >= -1e-5f);
    s->fillAmount = 0.0f;
    g.quads.clear();
    s->Fill(g);
    EXPECT_TRUE(g.quads.empty());
}

TEST_F(UiLayout, AnUnknownSpriteDrawsMagentaAndWarnsOnce)
{
    LogCapture log;
    UiSprite* s = AddSprite("Unknown", {0, 0, 0}, {10, 10});
    s->spriteName = "noSuchSprite";
    s->color.a = 0.5f;
    UiRoot::DrawAll(world);
    UiRoot::DrawAll(world);
    auto quads = ScreenOverlay::Take();
    // Both DrawAll() calls add their quad, as nothing is taken in between, yet only one warning is
    // logged.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, Color(1, 0, 1, 0.5f));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("noSuchSprite"));
}

TEST_F(UiLayout, ReplacementAtlasesForwardLookups)
{
    auto reference = std::make_shared<UiAtlas>("Reference");
    auto other = UiAtlas::CreateStandIn("Other", {"iconframe"});
    UiSprite* s = AddSprite("Icon", {0, 0, 0}, {10, 10});
    s->atlas = reference;
    s->spriteName = "iconframe";
    {
        LogCapture log;
        EXPECT_EQ(s->Data(), nullptr);
    }
    reference->SetReplacement(other);
    ASSERT_NE(s->Data(), nullptr);
    EXPECT_EQ(reference->GetTexture(), other->GetTexture());
    reference->SetReplacement(reference); // a loop onto itself is ignored
    // Null, not other: after the refused loop the earlier replacement is gone as well.
    EXPECT_EQ(reference->Replacement(), nullptr);
}

TEST_F(UiLayout, PanelsClipAndFadeTheirWidgets)
{
    GameObject* panelObject = Add("Panel", {0, 0, 0});
    auto* panel = panelObject->AddComponent<UiPanel>();
    panel->clipping = UiClipping::SoftClip;
    // Centre, then width and height: y runs from -30 to 30, and the soft edge at the top begins at
    // 20.
    panel->clipRange = {0, 0, 100, 60};
    panel->clipSoftness = {10, 10};
    panel->alpha = 0.5f;
    AddSprite("Inside", {0, 0, 0}, {20, 20}, panelObject);
    // Reaches from y 17 to 37, which makes eight strips of 2.5. Five are kept, the last from 27 to
    // 29.5; the next has its centre at 30.75, outside the window.
    AddSprite("Edge", {0, 27, 0}, {20, 20}, panelObject); // centre 3 units inside the top
    AddSprite("Outside", {0, 80, 0}, {20, 20}, panelObject);
    UiRoot::DrawAll(world);
    auto quads = ScreenOverlay::Take();
    // The inner sprite whole; the edge one in strips 2.5 units tall, those
    // beyond the rectangle left out.
    ASSERT_EQ(quads.size(), 1u + 5u);
    for (auto& q : quads)
    {
        EXPECT_TRUE(q.clip);
        // Left, bottom, width and height in pixels: 640 - 50 * 2 = 540 and 360 - 30 * 2 = 300.
        EXPECT_NEAR(q.clipRect.x, 540.0f, 1e-3f);
        EXPECT_NEAR(q.clipRect.y, 300.0f, 1e-3f);
        EXPECT_NEAR(q.clipRect.z, 200.0f, 1e-3f);
        EXPECT_NEAR(q.clipRect.w, 120.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(quads[1].color.a, 0.5f) << "below the soft edge";
    for (size_t i = 2; i < quads.size(); ++i)
        EXPECT_LT(quads[i].color.a, quads[i - 1].color.a) << "fading towards the edge";
    // Alpha follows the strip's centre at 28.25: 1.75 units from the edge over a softness of 10,
    // times the panel's 0.5, is 0.0875.
    EXPECT_NEAR(quads.back().color.a, 0.5f * (30.0f - 28.25f) / 10.0f, 1e-4f);

    // Moving the panel keeps its window where it is.
    panel->Move({0, 40, 0});
    // clipRange is relative to the panel, so after moving up by 40 it needs -40 to stay in place
    // on the screen.
    EXPECT_FLOAT_EQ(panel->clipRange.y, -40.0f);
    EXPECT_TRUE(panel->IsVisible(root->ScreenToWorld(Screen(0, 0))));
    EXPECT_FALSE(panel->IsVisible(root->ScreenToWorld(Screen(0, 31))));
}

} // namespace
} // namespace qg::test
