#include "engine/assets/image.h"
#include "engine/render/gl_render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_atlas.h"
#include "support/hidden_gl_window.h"
#include "test_paths.h"
#include "tests/units/level_scene_fixture.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace qg::test
{
namespace
{

// The stand-in colour of a sprite: the middle of its cell.
Color standInFill(const UiAtlas& atlas, const std::string& name)
{
    const UiSpriteData* d = atlas.GetSprite(name);
    if (!d)
        return Color::Clear();
    return atlas.GetTexture()->GetPixel(int(d->rect.x + d->rect.z / 2), int(d->rect.y + d->rect.w / 2));
}

bool near(const Color& a, const Color& b)
{
    return std::abs(a.r - b.r) < 0.04f && std::abs(a.g - b.g) < 0.04f && std::abs(a.b - b.b) < 0.04f;
}

// The shipped level scene drawn by a renderer from its first frame, as the
// game draws it.
class DisplayScreenshot : public LevelScene
{
protected:
    void SetUp() override
    {
        gl = std::make_unique<HiddenGlWindow>();
        QG_SKIP_WITHOUT_GL(*gl);
        auto device = std::make_unique<GlRenderDevice>();
        ASSERT_TRUE(device->Ready());
        renderer = std::make_unique<SceneRenderer>(std::move(device));
        renderer->SetScreenSizeSource(
            [](int& w, int& h)
            {
                w = 1280;
                h = 720;
            });
        LevelScene::SetUp();
    }
    void TearDown() override
    {
        LevelScene::TearDown();
        renderer.reset();
        gl.reset();
    }
    // Real seconds in frames of the game's rate, each one drawn.
    void drawnSeconds(float total)
    {
        for (int i = 0; i < int(total * 30.0f + 0.5f); ++i)
        {
            world->Step(1.0f / 30.0f);
            renderer->RenderFrame(*world);
        }
    }

    std::unique_ptr<HiddenGlWindow> gl;
    std::unique_ptr<SceneRenderer> renderer;
};

// Once the display has slid in, the stick and the three action buttons stand
// at their anchors.
TEST_F(DisplayScreenshot, TheStickAndTheActionButtonsStandAtTheirAnchors)
{
    ASSERT_TRUE(Game::IsRunning());
    drawnSeconds(3.0f);
    ASSERT_TRUE(Game::IngameGui()->InterfaceShown());
    Game::IngameGui()->notificationManager->ShowMessage("Level up!", "");
    drawnSeconds(0.5f);

    auto path = dataDir / "level.png";
    renderer->RequestScreenshot(path.string(), renderer->FramesRendered() + 1);
    world->Step(1.0f / 30.0f);
    renderer->RenderFrame(*world);
    if (!renderer->ScreenshotWritten())
    {
        std::string errors;
        for (const LogLine& line : log.Lines())
            if (line.level == LogLevel::Error)
                errors += line.text + "\n";
        FAIL() << "no picture written:\n" << errors;
    }
    auto image = Image::LoadFile(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 1280);
    ASSERT_EQ(image->Height(), 720);

    auto atlas = UiAtlas::LoadStandIn("Ingame", std::string(QG_SOURCE_DATA) + "/ui/standin_sprites.txt");
    // Interface units (320 to the screen's height) from a corner, to image pixels (rows from the top).
    auto fromBottomLeft = [](float x, float y) { return Vec2(x * 2.25f, 720.0f - y * 2.25f); };
    auto fromBottomRight = [](float x, float y) { return Vec2(1280.0f + x * 2.25f, 720.0f - y * 2.25f); };
    // The notification box hangs 150 pixels below the top edge.
    auto belowTop = [](float x, float y) { return Vec2(640.0f + x * 2.25f, 150.0f - y * 2.25f); };
    struct Case
    {
        const char* sprite;
        Vec2 at;
    };
    for (const Case& c :
         {Case{"joystickTip", fromBottomLeft(78, 64)}, Case{"joystickBG", fromBottomLeft(78 + 36, 78)},
          Case{"buttonAttack", fromBottomRight(-72, 55)}, Case{"buttonDash", fromBottomRight(-166, 36)},
          Case{"emblemButton", fromBottomRight(-62, 150)}, Case{"notificationBox", belowTop(110, -10)}})
    {
        Color want = standInFill(*atlas, c.sprite);
        Color got = image->GetPixel(int(c.at.x), int(c.at.y));
        EXPECT_TRUE(near(got, want)) << c.sprite << " at " << c.at.x << "," << c.at.y << ": " << got.r << " "
                                     << got.g << " " << got.b << " instead of " << want.r << " " << want.g
                                     << " " << want.b;
    }
}

} // namespace
} // namespace qg::test
