#include "core/player_stats.h"
#include "core/save_game.h"
#include "core/save_reader.h"
#include "progression/achievement_manager.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

TEST(AchievementManager, CountersRoundTripAndReviewModeCountsNothing)
{
    for (bool withCounters : {true, false})
    {
        SaveGame save;
        PlayerStats stats(save);
        AchievementManager achievements(save, stats);
        if (withCounters)
        {
            achievements.AddValue("playerDeaths", 2);
            achievements.Gold_Collected(30, 130);
            achievements.Destroyed_Destructable("Barrel_03");
        }
        std::string text = save.ToText();

        SaveGame again;
        PlayerStats stats2(again);
        AchievementManager read(again, stats2);
        read.AddValue("stale", 1);
        SaveReader reader;
        ASSERT_TRUE(reader.Parse(text));
        ASSERT_TRUE(reader.ReadToFollowing("AchievementManager"));
        read.ReadFromXml(reader);
        EXPECT_EQ(read.GetValue("playerDeaths"), withCounters ? 2 : 0);
        EXPECT_EQ(read.GetValue("GOLD_POSSESSED"), withCounters ? 130 : 0);
        EXPECT_EQ(read.GetValue("Destroyed_barrel"), withCounters ? 1 : 0);
        EXPECT_EQ(read.GetValue("stale"), 0);
    }
    SaveGame save;
    PlayerStats stats(save);
    AchievementManager achievements(save, stats);
    stats.cheatModeActive = true;
    achievements.AddValue("playerDeaths", 1);
    EXPECT_EQ(achievements.GetValue("playerDeaths"), 0);
}

} // namespace
} // namespace qg
