/*
 * Renders real widgets through OpenGL into a PNG and checks its pixels. SetUp builds the renderer,
 * a camera with a known background and an atlas of plain colours; the test places widgets in root
 * units, and shoot() steps the world, draws one frame and loads the picture. at() and count() turn
 * root units back into pixels, so the expectations use the same coordinates as the layout. Without
 * a GL context the test is skipped.
 */
#include "engine/assets/image.h"
#include "engine/render/backend/gl_render_device.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/base/ui_font.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_panel.h"
#include "support/hidden_gl_window.h"
#include "ui_fixture.h"

#include <filesystem>

namespace qg::test
{
namespace
{

// Two sprites: "solid" white, "frame" a red border 8 pixels wide round white.
std::shared_ptr<UiAtlas> testAtlas()
{
    auto tex = std::make_shared<Texture>(64, 32, Color::White());
    // The right half turns red except for x 40 to 55 and y 8 to 23, which leaves a white middle of
    // 16 x 16.
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            if (x < 40 || x >= 56 || y < 8 || y >= 24)
                tex->SetPixel(x, y, Color::Red());
    // Point filtering keeps red and white from blending at the border, so the colour checks can be
    // tight.
    tex->SetFilter(TextureFilter::Point);
    auto atlas = std::make_shared<UiAtlas>("Screenshot");
    atlas->SetTexture(tex);
    atlas->AddSprite({"solid", {0, 0, 32, 32}, Vec4(0.0f)});
    // The last value is the slicing border, equal to the 8 red pixels painted above.
    atlas->AddSprite({"frame", {32, 0, 32, 32}, Vec4(8.0f)});
    return atlas;
}

class UiScreenshot : public UiFixture
{
protected:
    void SetUp() override
    {
        // Leaves SetUp when there is no GL, so renderer may still be null in TearDown, where
        // reset() then does nothing.
        QG_SKIP_WITHOUT_GL(gl);
        auto device = std::make_unique<GlRenderDevice>();
        ASSERT_TRUE(device->Ready());
        renderer = std::make_unique<SceneRenderer>(std::move(device));
        // Fixed at the size the fixture gave Camera; at() relies on it, whatever the hidden window
        // measures.
        renderer->SetScreenSizeSource(
            [](int& w, int& h)
            {
                w = 1280;
                h = 720;
            });
        GameObject* cam = world.CreateObject("Camera");
        cam->AddComponent<Camera>()->backgroundColor = background;
        // Replaces the fixture's atlas before any sprite is made, since AddSprite hands over the
        // atlas current at that moment.
        atlas = testAtlas();
    }
    // The renderer goes while the window and its GL context still exist.
    void TearDown() override { renderer.reset(); }

    // The tint shows unchanged on "solid", whose texels are white.
    UiSprite* sprite(const char* name, const char* spriteName, Vec3 at, Vec2 size, Color tint,
                     GameObject* parent = nullptr)
    {
        UiSprite* s = AddSprite(name, at, size, parent);
        s->spriteName = spriteName;
        s->color = tint;
        return s;
    }
    UiLabel* label(const char* text, Vec3 at, float height, std::shared_ptr<UiFont> font = nullptr)
    {
        auto* l = Add("Label", at, {height, height, 1})->AddComponent<UiLabel>();
        l->SetText(text);
        if (font)
            l->font = std::move(font);
        return l;
    }

    Image shoot()
    {
        auto path = std::filesystem::temp_directory_path() / "quellgrim-ui-test.png";
        // A picture left by an earlier run would otherwise pass for this one if the write failed.
        std::filesystem::remove(path);
        Frame();
        // The count is read before drawing, so +1 names the frame that the next line renders.
        renderer->RequestScreenshot(path.string(), renderer->FramesRendered() + 1);
        renderer->RenderFrame(world);
        EXPECT_TRUE(renderer->ScreenshotWritten());
        auto image = Image::LoadFile(path);
        // A failed load gives a default Image, which the test's size checks stop before any pixel
        // is read.
        return image ? *image : Image();
    }
    // The picture at root units (rows of the PNG run from the top).
    Color at(const Image& image, float x, float y) const
    {
        Vec2 s = Screen(x, y);
        // Screen y grows upwards and PNG rows downwards. Root (-160, 80) is screen (320, 520) and
        // so row 199. Points must lie within x -320 to 320 and y -180 to 180, upper ends excluded.
        return image.GetPixel(int(s.x), 719 - int(s.y));
    }
    static bool near(const Color& a, const Color& b, float tolerance = 0.06f)
    {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
               std::abs(a.b - b.b) < tolerance;
    }
    // Pixels of the rectangle (root units) close to a colour.
    int count(const Image& image, Vec2 lo, Vec2 hi, const std::function<bool(const Color&)>& match) const
    {
        int n = 0;
        // Half a unit is one pixel, so each pixel in the rectangle is tested once; the upper ends
        // are left out.
        for (float y = lo.y; y < hi.y; y += 0.5f)
            for (float x = lo.x; x < hi.x; x += 0.5f)
                n += match(at(image, x, y));
        return n;
    }

    // Declared before renderer and so destroyed after it, as the renderer's GL objects need the
    // context.
    HiddenGlWindow gl;
    std::unique_ptr<SceneRenderer> renderer;
    const Color background{0.1f, 0.1f, 0.1f, 1.0f};
};

TEST_F(UiScreenshot, SlicedAndFilledSpritesColouredAndChineseTextAndAClippedScrollPanel)
{
    // A sliced frame 300 x 150 units at the upper left.
    UiSprite* frame = sprite("Frame", "frame", {-160, 80, 5}, {300, 150}, Color::White());
    frame->type = UiSpriteType::Sliced;
    // A bar filled to 60 % and a radial fill of 70 % clockwise from the top.
    UiSprite* bar = sprite("Bar", "solid", {-300, -60, 0}, {200, 20}, Color::Green());
    // With the pivot at the left the bar starts at x = -300; 60 % of 200 is 120, so the green ends
    // at -180, between the two points sampled below.
    bar->pivot = UiPivot::Left;
    bar->type = UiSpriteType::Filled;
    bar->fillAmount = 0.6f;
    UiSprite* dial = sprite("Dial", "solid", {-200, -130, 0}, {60, 60}, Color::Blue());
    dial->type = UiSpriteType::Filled;
    dial->fillDirection = UiFillDirection::Radial360;
    dial->fillAmount = 0.7f;
    // Coloured and Chinese text.
    label("[FF0000]RED[-] [00FF00]GREEN", {160, 140, 0}, 24);
    label("\xE6\x88\x98\xE6\x96\x97\xE5\x8A\x9B", {160, 90, 0}, 30, UiFont::Load("Fonts/Roboto_chs"));
    // A scroll panel with a window 200 x 100 over rows that reach beyond it.
    GameObject* scroll = Add("Scroll", {160, -80, 0});
    auto* panel = scroll->AddComponent<UiPanel>();
    panel->clipping = UiClipping::SoftClip;
    panel->clipRange = {0, 0, 200, 100};
    // No softness gives a hard edge, so pixels just outside the window are pure background.
    panel->clipSoftness = {0, 0};
    scroll->AddComponent<UiDraggablePanel>();
    // Row centres lie at 30, -15, -60 and -105 in a window reaching from -50 to 50: the third row
    // is cut at the lower edge and the fourth is wholly outside.
    for (int i = 0; i < 4; ++i)
        sprite("Row", "solid", {0, 30.0f - 45.0f * float(i), 0}, {300, 40}, Color(1, 1, 0, 1), scroll);

    Image image = shoot();
    ASSERT_EQ(image.Width(), 1280);
    ASSERT_EQ(image.Height(), 720);

    // Sliced: the border keeps its 8 units at every edge, the middle stretches.
    EXPECT_TRUE(near(at(image, -160 - 150 + 4, 80), Color::Red())) << "left border";
    EXPECT_TRUE(near(at(image, -160, 80 + 75 - 4), Color::Red())) << "top border";
    EXPECT_TRUE(near(at(image, -160 - 150 + 12, 80), Color::White())) << "inside the border";
    EXPECT_TRUE(near(at(image, -160, 80), Color::White())) << "middle";
    // The bar is green to 60 % of its length.
    EXPECT_TRUE(near(at(image, -300 + 110, -60), Color::Green()));
    EXPECT_TRUE(near(at(image, -300 + 130, -60), background));
    // The dial: filled round to 252 degrees.
    EXPECT_TRUE(near(at(image, -200 + 15, -130 + 15), Color::Blue())) << "45 degrees";
    EXPECT_TRUE(near(at(image, -200 + 15, -130 - 15), Color::Blue())) << "135 degrees";
    EXPECT_TRUE(near(at(image, -200 - 15, -130 - 25), Color::Blue())) << "211 degrees";
    EXPECT_TRUE(near(at(image, -200 - 25, -130 - 5), background)) << "259 degrees";
    EXPECT_TRUE(near(at(image, -200 - 15, -130 + 15), background)) << "315 degrees";
    // Coloured runs of one label.
    auto reddish = [](const Color& c) { return c.r > 0.6f && c.g < 0.3f; };
    auto greenish = [](const Color& c) { return c.g > 0.6f && c.r < 0.3f; };
    // The rectangle is as high as the label: centre 140, height 24, so y 128 to 152.
    EXPECT_GT(count(image, {80, 128}, {240, 152}, reddish), 40);
    EXPECT_GT(count(image, {80, 128}, {240, 152}, greenish), 40);
    // Chinese glyphs in white.
    EXPECT_GT(count(image, {100, 75}, {220, 105}, [](const Color& c) { return c.r > 0.7f && c.g > 0.7f; }),
              150);
    // Rows show inside the window and nowhere outside it.
    auto yellow = [](const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b < 0.2f; };
    EXPECT_TRUE(yellow(at(image, 160, -80 + 30)));
    // x = 280 is past the window's edge at 260 but within the row, which reaches 310, so only
    // clipping can hide it.
    EXPECT_TRUE(near(at(image, 160 + 120, -80 + 30), background)) << "row cut at the window's side";
    EXPECT_TRUE(near(at(image, 160, -80 - 60), background)) << "rows below the window hidden";
    // Starts one unit below the window's lower edge at -130 and takes in parts of the third and
    // fourth rows.
    EXPECT_EQ(count(image, {20, -175}, {310, -131}, yellow), 0);
}

} // namespace
} // namespace qg::test
