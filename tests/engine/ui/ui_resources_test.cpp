#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/render/gpu/screenshot.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qg::test
{
namespace
{

namespace fs = std::filesystem;

class UiResources : public ::testing::Test
{
protected:
    UiResources()
    {
        // Clears what an interrupted run may have left, since the folder name is fixed and a stale
        // atlas would change what Load finds.
        fs::remove_all(dir);
        fs::create_directories(dir / "atlases");
        fs::create_directories(dir / "ui");
        store.SetDataDir(dir);
        RegisterUiResources(store);
    }
    ~UiResources() override { fs::remove_all(dir); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a following Load. The subfolder must already exist.
    void write(const fs::path& file, const std::string& text) { std::ofstream(dir / file) << text; }

    fs::path dir = fs::temp_directory_path() / "quellgrim-ui-resources";
    ResourceStore store;
};

TEST_F(UiResources, AnAtlasFileNamesItsSpritesFromThePicturesTopLeft)
{
    // 64 x 32: the left half red, the right half blue.
    std::vector<uint8_t> rgba(64 * 32 * 4, 255);
    // Rows run from the top of the picture, four bytes a pixel; alpha keeps the 255 of the fill.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
        {
            uint8_t* p = &rgba[size_t((y * 64 + x) * 4)];
            p[0] = x < 32 ? 255 : 0;
            p[1] = 0;
            p[2] = x < 32 ? 0 : 255;
        }
    ASSERT_TRUE(WritePng((dir / "atlases" / "Menu.png").string(), rgba, 64, 32));
    write("atlases/Menu.atlas", "# menu art\ntexture Menu.png\nsprite red 0 0 32 16\n"
                                "sprite blueFrame 32 16 32 16 4 4 4 4\nsprite broken 1 2\n");
    LogCapture log;
    auto atlas = store.Load<UiAtlas>("Menu");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 5"));
    const UiSpriteData* red = atlas->GetSprite("red");
    ASSERT_NE(red, nullptr);
    // The file counts y from the top and the texture from the bottom: 32 - 0 - 16 = 16 here, and
    // 32 - 16 - 16 = 0 for blueFrame.
    EXPECT_EQ(red->rect, Vec4(0, 16, 32, 16)) << "the top row of the picture is the texture's top";
    const UiSpriteData* frame = atlas->GetSprite("blueFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect, Vec4(32, 0, 32, 16));
    EXPECT_EQ(frame->border, Vec4(4.0f));
    EXPECT_EQ(atlas->GetTexture()->GetPixel(40, 4).b, 1.0f);
    EXPECT_EQ(atlas->GetSprite("broken"), nullptr);
}

TEST_F(UiResources, AnAtlasNothingServesIsTheStandInOfTheNameList)
{
    write("ui/standin_sprites.txt", "kompassNeedle\nbuttonAttack\n");
    auto atlas = store.Load<UiAtlas>("Atlases/Ingame");
    ASSERT_TRUE(atlas);
    // The names come back sorted, not in the order of the list.
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"buttonAttack", "kompassNeedle"}));
    // Without a picture the file is refused, logged.
    write("atlases/Empty.atlas", "sprite a 0 0 4 4\n");
    LogCapture log;
    EXPECT_FALSE(store.Load<UiAtlas>("Empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no picture"));
}

} // namespace
} // namespace qg::test
