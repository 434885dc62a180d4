#include "engine/assets/image.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_atlas.h"
#include "support/game_binary.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

// A level played to the moment its display has slid in, drawn by the game
// itself: the stick and the three action buttons stand at their anchors.
TEST(DisplayScreenshot, TheStickAndTheActionButtonsStandAtTheirAnchors)
{
    if (!std::getenv("QG_REQUIRE_GL"))
        GTEST_SKIP() << "draws a real window: runs under Xvfb";
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "qg_display_screenshot";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    std::filesystem::path picture = dir / "level.png";
    std::string command = std::string(GameBinary()) + " --level 2 --seed 777 --frames 240 --screenshot " +
                          picture.string() + " --data-dir " + (dir / "data").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto image = Image::LoadFile(picture);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 1280);
    ASSERT_EQ(image->Height(), 720);

    auto atlas = UiAtlas::LoadStandIn("Ingame", std::string(QG_SOURCE_DATA) + "/ui/standin_sprites.txt");
    // Interface units (320 to the screen's height) from a corner, to image pixels (rows from the top).
    auto fromBottomLeft = [](float x, float y) { return Vec2(x * 2.25f, 720.0f - y * 2.25f); };
    auto fromBottomRight = [](float x, float y) { return Vec2(1280.0f + x * 2.25f, 720.0f - y * 2.25f); };
    struct Case
    {
        const char* sprite;
        Vec2 at;
    };
    for (const Case& c :
         {Case{"joystickTip", fromBottomLeft(78, 64)}, Case{"joystickBG", fromBottomLeft(78 + 36, 78)},
          Case{"buttonAttack", fromBottomRight(-72, 55)}, Case{"buttonDash", fromBottomRight(-166, 36)},
          Case{"emblemButton", fromBottomRight(-62, 150)}})
    {
        Color want = standInFill(*atlas, c.sprite);
        Color got = image->GetPixel(int(c.at.x), int(c.at.y));
        EXPECT_TRUE(near(got, want)) << c.sprite << " at " << c.at.x << "," << c.at.y << ": " << got.r << " "
                                     << got.g << " " << got.b << " instead of " << want.r << " " << want.g
                                     << " " << want.b;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qg::test
