#include "engine/core/log.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace qg::test
{
namespace
{

TEST(UiStandIn, EveryListedNameHasACellDrawnWithItsName)
{
    auto names = UiAtlas::ReadNameList(std::string(QG_SOURCE_DATA) + "/ui/standin_sprites.txt");
    ASSERT_GT(names.size(), 100u);
    // Spot checks for names of different shapes; the one ending in an underscore has to survive as
    // it stands.
    for (const char* expected :
         {"kompassNeedle", "buttonEmblem_fire", "loadingscreenWinBottomQuest", "trash_pumpkin",
          "tutorial_attack_mobile", "levelpreview_Ice", "levelpreview_", "sets_notyetdiscovered"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    auto atlas = UiAtlas::LoadStandIn("Main", std::string(QG_SOURCE_DATA) + "/ui/standin_sprites.txt");
    const Texture& tex = *atlas->GetTexture();
    // Holds the corner of each cell seen so far; a failed insert means that two names share a
    // cell.
    std::set<std::pair<float, float>> cells;
    for (const std::string& name : names)
    {
        const UiSpriteData* d = atlas->GetSprite(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_TRUE(cells.insert({d->rect.x, d->rect.y}).second) << name << " has a cell of its own";
        // A border is needed for the cell to be drawn sliced.
        EXPECT_GT(d->border.x, 0.0f);
        // The name is written in its label, and the cell itself is plain.
        auto darkIn = [&tex](const Vec4& r)
        {
            int dark = 0;
            for (int y = int(r.y); y < int(r.y + r.w); ++y)
                for (int x = int(r.x); x < int(r.x + r.z); ++x)
                    dark += tex.GetPixel(x, y).r < 0.1f;
            return dark;
        };
        EXPECT_GT(darkIn(d->label), 10) << name;
        // No dark pixel in the cell also shows that the label lies outside it. Otherwise the name
        // would be stretched along with the face.
        EXPECT_EQ(darkIn(d->rect), 0) << name;
    }
    // Names are case sensitive.
    LogCapture log;
    EXPECT_EQ(atlas->GetSprite("kompassneedle"), nullptr);
    EXPECT_EQ(atlas->GetSprite("kompassneedle"), nullptr);
    // Two failed lookups of the same name give one warning, so a sprite that asks every frame does
    // not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A stand-in stretched, sliced or tiled to any size shows its name once, at
// the label's own pixel size (shrunk only to fit a smaller sprite).
TEST(UiStandIn, TheNameIsDrawnOnceAtItsNaturalSize)
{
    auto atlas = UiAtlas::CreateStandIn("Menu", {"buttonLong_normal"});
    const UiSpriteData& d = *atlas->GetSprite("buttonLong_normal");
    World world;
    auto* sprite = world.CreateObject("Face")->AddComponent<UiSprite>();
    sprite->atlas = atlas;
    sprite->spriteName = "buttonLong_normal";
    struct Case
    {
        UiSpriteType type;
        Vec2 size;
        Vec2 labelSize; // in the sprite's parent units
    };
    Vec2 natural(d.label.z, d.label.w);
    // The label is wider than 40 units, so the last case scales both its sides by 40 / width and
    // keeps its proportions.
    float shrink = 40.0f / d.label.z;
    for (const Case& c :
         {Case{UiSpriteType::Sliced, {180, 34}, natural}, Case{UiSpriteType::Tiled, {300, 120}, natural},
          Case{UiSpriteType::Simple, {400, 20}, natural},
          Case{UiSpriteType::Simple, {40, 40}, natural * shrink}})
    {
        sprite->type = c.type;
        sprite->GetTransform()->SetLocalScale({c.size.x, c.size.y, 1});
        UiGeometry g;
        sprite->Fill(g);
        int labels = 0;
        for (const UiQuad& q : g.quads)
        {
            // A quad is the label's when its first corner, turned from texture fractions into
            // pixels, is the label's corner. The others belong to the face, whose number depends
            // on the type.
            bool isLabel = std::abs(q.uvs[0].x * float(atlas->GetTexture()->Width()) - d.label.x) < 1e-3f &&
                           std::abs(q.uvs[0].y * float(atlas->GetTexture()->Height()) - d.label.y) < 1e-3f;
            if (!isLabel)
                continue;
            ++labels;
            // Corners are fractions of the sprite, so its scale turns the diagonal into parent
            // units. Without this the label would seem to shrink as the sprite grows.
            Vec2 extent = (q.corners[2] - q.corners[0]) * c.size;
            EXPECT_NEAR(extent.x, c.labelSize.x, 1e-3f);
            EXPECT_NEAR(extent.y, c.labelSize.y, 1e-3f);
        }
        EXPECT_EQ(labels, 1) << int(c.type) << " " << c.size.x;
    }
}

TEST(UiStandIn, AMissingListWarnsAndGivesAnEmptyAtlas)
{
    LogCapture log;
    auto atlas = UiAtlas::LoadStandIn("Empty", "/nonexistent/list.txt");
    // The atlas is still an object that can be asked for sprites, not null.
    EXPECT_TRUE(atlas->SpriteNames().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nonexistent/list.txt"));
}

// A listed size gives a smaller cell, which a pixel-perfect sprite takes; a
// size that is not two numbers is warned about and the usual cell is used.
TEST(UiStandIn, AListedSizeGivesASmallerCell)
{
    auto file = std::filesystem::temp_directory_path() / "qg_standin_sizes.txt";
    {
        // The inner block closes the stream, so the whole list is on disk before it is read.
        std::ofstream out(file);
        // Only the last two lines are faulty, one with a single number and one with words, which
        // makes the two warnings. A name alone is valid, and text after # is ignored.
        out << "plain\nsmall 24 20 # an icon\nhalf 24\nwords big wide\n";
    }
    LogCapture log;
    auto atlas = UiAtlas::LoadStandIn("Sized", file.string());
    // The list has been read completely by now, so the checks below do not need the file.
    std::filesystem::remove(file);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    struct Case
    {
        const char* name;
        float width, height;
    };
    for (const Case& c :
         {Case{"plain", 64, 64}, Case{"small", 24, 20}, Case{"half", 64, 64}, Case{"words", 64, 64}})
    {
        const UiSpriteData* d = atlas->GetSprite(c.name);
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(d->rect.z, c.width) << c.name;
        EXPECT_EQ(d->rect.w, c.height) << c.name;
    }
    World world;
    GameObject* parent = world.CreateObject("Parent");
    UiSprite* icon = UiSprite::Add(parent->GetTransform(), atlas, "small");
    // Nothing here sets a scale: Add itself takes it from the size of the sprite's cell.
    EXPECT_EQ(icon->GetTransform()->LocalScale(), Vec3(24, 20, 1));
}

} // namespace
} // namespace qg::test
