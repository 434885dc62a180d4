/*
 * Checks that the updater component calls for the TRUE_DWARF check on real time, by meeting the
 * other achievements' needs and stepping a paused world.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "progression/achievements/achievement_updater.h"
#include "progression_fixture.h"
#include "support/clock_test.h"

namespace qg::test
{
namespace
{

class AchievementUpdaterTest : public ClockTest
{
};

TEST_F(AchievementUpdaterTest, ChecksEveryFiveRealSecondsWhilePaused)
{
    SaveGame save;
    PlayerStats stats(save);
    AchievementManager achievements(save, stats);
    // TRUE_DWARF is skipped because its counter is the result watched here.
    for (const Achievement& a : achievements.Achievements())
        if (a.id != "TRUE_DWARF")
            achievements.SetValue(a.Conditions().front().property->name,
                                  a.Conditions().front().achievementValue);
    ASSERT_EQ(achievements.GetValue("trueDwarf"), 0);

    World world;
    world.CreateObject("Updater")->AddComponent<AchievementUpdater>()->manager = &achievements;
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 24; ++i) // 4.8 s
        world.Step(0.2f);
    EXPECT_EQ(achievements.GetValue("trueDwarf"), 0);
    // The 25th step reaches 5.0 s only up to float rounding; the 26th, at 5.2 s, is surely past
    // it.
    world.Step(0.2f);
    world.Step(0.2f);
    EXPECT_EQ(achievements.GetValue("trueDwarf"), 1);
}

} // namespace
} // namespace qg::test
