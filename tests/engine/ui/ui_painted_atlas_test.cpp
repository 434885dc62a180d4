#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/paint/icon_set.h"
#include "engine/paint/kit_painter.h"
#include "engine/paint/paint_kit.h"
#include "engine/paint/paint_table.h"
#include "engine/render/gpu/screenshot.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_painted_atlas.h"
#include "engine/ui/base/ui_picture.h"
#include "engine/ui/base/ui_resources.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace qg::test
{
namespace
{

namespace fs = std::filesystem;

const std::string LIST = std::string(QG_SOURCE_DATA) + "/ui/standin_sprites.txt";

TEST(UiPaintedAtlas, EveryListedSpriteIsPaintedFromTheTableWithinTheMemoryBudget)
{
    auto table = PaintTable::Load(std::string(QG_SOURCE_DATA) + "/ui/paint_kit.xml");
    std::vector<UiStandInCell> cells = UiAtlas::ReadCellList(LIST);
    // An empty or badly cut list would let the loops below pass while checking little or nothing.
    ASSERT_GT(cells.size(), 150u);
    for (const UiStandInCell& c : cells)
        EXPECT_NE(table->Sprite(c.name), nullptr) << c.name << " has no entry in the paint table";

    // Starts before the atlas is built, so that warnings from painting it are counted at the end.
    LogCapture log;
    auto atlas = CreatePaintedAtlas("Menu", cells, *table, IconSet::Default());
    // The bound below is 18 MiB at 4 bytes a pixel, so a sheet of 2048 by 2304 would just fit.
    const Texture& texture = *atlas->GetTexture();
    // The sheet holds the small sprites for the whole run; the large
    // pictures of the loading screen and the credits are painted when shown.
    EXPECT_LE(size_t(texture.Width()) * size_t(texture.Height()) * 4, size_t(18) << 20);
    // The sprites that must have a picture of their own. The loop checks both ways, so a listed
    // sprite not named here must have none.
    const std::set<std::string> alone = {
        "loading_desert", "loading_forest", "loading_stronghold", "loading_ice", "game", "shaman",
        "satyr",          "oger",           "dragonqueen",        "rune"};
    for (const UiStandInCell& c : cells)
    {
        const UiSpriteData* d = atlas->GetSprite(c.name);
        ASSERT_NE(d, nullptr) << c.name;
        const PaintStyle& style = *table->Sprite(c.name);
        EXPECT_EQ(d->rect.z, std::round(style.width * style.scale)) << c.name;
        EXPECT_EQ(d->rect.w, std::round(style.height * style.scale)) << c.name;
        EXPECT_EQ(d->pixelsPerUnit, style.scale) << c.name;
        EXPECT_EQ(d->label, Vec4(0.0f)) << c.name << " carries no label";
        EXPECT_EQ(d->picture != nullptr, alone.count(c.name) == 1) << c.name;
        if (d->picture)
        {
            EXPECT_EQ(Vec2(d->rect.x, d->rect.y), Vec2(0.0f)) << c.name << " fills its own texture";
            EXPECT_FALSE(d->picture->Painted()) << c.name << " waits until it is shown";
        }
    }
    // A picture is painted as the painter paints it alone.
    std::shared_ptr<Texture> ice = atlas->GetSprite("loading_ice")->picture->GetTexture();
    PaintedSprite direct =
        KitPainter(*table, IconSet::Default()).Paint("loading_ice", *table->Sprite("loading_ice"));
    ASSERT_EQ(ice->Width(), direct.image.Width());
    ASSERT_EQ(ice->Height(), direct.image.Height());
    for (int y : {0, direct.image.Height() / 2, direct.image.Height() - 1})
        for (int x : {0, direct.image.Width() / 3, direct.image.Width() - 1})
        {
            // The texture counts its rows from the other end, so image row 0 is compared with
            // texture row Height() - 1.
            EXPECT_EQ(ice->GetPixel(x, ice->Height() - 1 - y), direct.image.GetPixel(x, y)) << x << ", " << y;
        }
    // With an empty icon set the number of warnings is left open.
    if (!IconSet::Default().Empty())
    {
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "every icon of the table is in the set";
    }
}

// A sprite painted at two pixels a unit comes out at its size in units.
TEST(UiPaintedAtlas, PixelPerfectAndSlicedSpritesMeasureInUnits)
{
    auto table = PaintTable::Parse("<paint><sprite name='buffFire' kind='badge' width='24' height='24'/>"
                                   "<sprite name='widget' kind='window' face='panel' width='96' height='64'/>"
                                   "</paint>",
                                   "test");
    IconSet none;
    auto atlas = CreatePaintedAtlas("Ingame", {{"buffFire"}, {"widget"}}, *table, none);
    World world;
    GameObject* o = world.CreateObject("Icon");
    UiSprite* sprite = o->AddComponent<UiSprite>();
    sprite->atlas = atlas;
    sprite->spriteName = "buffFire";
    sprite->MakePixelPerfect();
    // The sprite is painted 48 pixels wide; at 2 pixels a unit that makes 24 units.
    EXPECT_EQ(o->GetTransform().LocalScale(), Vec3(24, 24, 1));

    const UiSpriteData* w = atlas->GetSprite("widget");
    ASSERT_NE(w, nullptr);
    // rect is in pixels, 96 * 2, while the border below is held against 48, half the width in
    // units.
    EXPECT_EQ(w->rect.z, 192.0f);
    EXPECT_GT(w->border.x, 0.0f);
    EXPECT_LT(w->border.x, 48.0f);
}

class UiStandInArt : public ::testing::Test
{
protected:
    UiStandInArt()
    {
        // Clears what a run that broke off may have left, such as an atlas file that would replace
        // the painted one.
        fs::remove_all(dir);
        fs::create_directories(dir / "atlases");
        fs::create_directories(dir / "Story");
        fs::create_directories(dir / "ui");
        store.SetDataDir(QG_SOURCE_DATA);
        store.SetUserAssetDir(dir.string());
        RegisterUiResources(store);
    }
    ~UiStandInArt() override
    {
        // Done here rather than only in the test, because a failed ASSERT leaves the test early
        // and labels would stay on for later ones.
        PaintKit::SetLabels(false);
        fs::remove_all(dir);
    }

    fs::path dir = fs::temp_directory_path() / "quellgrim-stand-in-art";
    ResourceStore store;
};

// Real art in the asset folder replaces the painted stand-in, path by path.
TEST_F(UiStandInArt, RealArtInTheAssetFolderReplacesThePaintedStandIn)
{
    PaintKit::Install();
    auto painted = store.Load<UiAtlas>("Ingame");
    ASSERT_TRUE(painted);
    EXPECT_TRUE(painted->HasSprite("healthBar"));

    std::vector<uint8_t> rgba(8 * 8 * 4, 255);
    ASSERT_TRUE(WritePng((dir / "atlases" / "Menu.png").string(), rgba, 8, 8));
    // The temporary stream is closed at the end of this statement, so the file is whole before
    // Load() reads it.
    std::ofstream(dir / "atlases" / "Menu.atlas") << "texture Menu.png\nsprite healthBar 0 0 8 8\n";
    auto real = store.Load<UiAtlas>("Menu");
    ASSERT_TRUE(real);
    EXPECT_EQ(real->GetTexture()->Width(), 8);
    // The file names only healthBar, and painted sprites are not mixed in for the rest.
    EXPECT_FALSE(real->HasSprite("buttonAttack"));

    std::shared_ptr<Image> story = Image::StandIn("Story/Story_Intro");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->Width(), 960) << "the table's size for story pictures";
    EXPECT_EQ(Image::StandIn("Story/Story_Intro")->Pixels(), story->Pixels()) << "the same every time";
}

TEST_F(UiStandInArt, TheLabelledAtlasIsOnlyATool)
{
    PaintKit::SetLabels(true);
    auto labelled = store.Load<UiAtlas>("Labelled");
    ASSERT_TRUE(labelled);
    const UiSpriteData* d = labelled->GetSprite("buttonAttack");
    ASSERT_NE(d, nullptr);
    EXPECT_GT(d->label.z, 0.0f) << "with labels on, the name is written";
    PaintKit::SetLabels(false);
    // A second name, so that the atlas loaded while labels were on cannot be the answer here.
    auto painted = store.Load<UiAtlas>("Painted");
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->GetSprite("buttonAttack")->label, Vec4(0.0f));
}

} // namespace
} // namespace qg::test
