#include "test_paths.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qg::test
{
namespace
{

TEST(UiStandIn, EveryListedNameHasACellDrawnWithItsName)
{
    auto names = UiAtlas::ReadNameList(std::string(QG_SOURCE_DATA) + "/ui/standin_sprites.txt");
    ASSERT_GT(names.size(), 100u);
    for (const char* expected :
         {"kompassNeedle", "buttonEmblem_fire", "loadingscreenWinBottomQuest", "trash_pumpkin",
          "tutorial_attack_mobile", "levelpreview_Ice", "levelpreview_", "sets_notyetdiscovered"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    auto atlas = UiAtlas::LoadStandIn("Main", std::string(QG_SOURCE_DATA) + "/ui/standin_sprites.txt");
    const Texture& tex = *atlas->GetTexture();
    std::set<std::pair<float, float>> cells;
    for (const std::string& name : names)
    {
        const UiSpriteData* d = atlas->GetSprite(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_TRUE(cells.insert({d->rect.x, d->rect.y}).second) << name << " has a cell of its own";
        EXPECT_GT(d->border.x, 0.0f);
        // The name is written: dark text pixels in the cell's middle rows.
        int dark = 0;
        for (int y = int(d->rect.y) + 8; y < int(d->rect.y + d->rect.w) - 8; ++y)
            for (int x = int(d->rect.x) + 2; x < int(d->rect.x + d->rect.z) - 2; ++x)
                dark += tex.GetPixel(x, y).r < 0.1f;
        EXPECT_GT(dark, 10) << name;
    }
    // Names are case sensitive.
    LogCapture log;
    EXPECT_EQ(atlas->GetSprite("kompassneedle"), nullptr);
    EXPECT_EQ(atlas->GetSprite("kompassneedle"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(UiStandIn, AMissingListWarnsAndGivesAnEmptyAtlas)
{
    LogCapture log;
    auto atlas = UiAtlas::LoadStandIn("Empty", "/nonexistent/list.txt");
    EXPECT_TRUE(atlas->SpriteNames().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nonexistent/list.txt"));
}

} // namespace
} // namespace qg::test
