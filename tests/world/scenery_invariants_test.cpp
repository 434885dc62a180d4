// The build invariants hold for the test definitions over many seeds.

#include "tests/world/build_invariants.h"
#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "world/monsters/monster_template.h"
#include "world/scenery/doodad_generator.h"
#include "world/scenery/doodad_group.h"
#include "world/scenery/doodad_manager.h"
#include "world/scenery/doodad_template.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>

namespace qg
{
namespace
{

// One level definition for the parameterised test. It holds a factory and not a level, since a
// build fills the level and the next seed needs a fresh one.
struct LevelCase
{
    const char* name;
    std::unique_ptr<test::TestLevel> (*make)();
};

class SceneryInvariants : public ::testing::TestWithParam<LevelCase>
{
};

TEST_P(SceneryInvariants, HoldForManySeeds)
{
    int monsters = 0, props = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed)
    {
        // The log is captured anew for each seed, so a boss warning from one build cannot excuse
        // the next.
        LogCapture log;
        World world;
        test::LevelWorldScope scope(world);
        auto level = GetParam().make();
        LevelBuilder builder(scope.level);
        test::AttachLevel(builder, *level, seed);
        // The second condition limits waited frames plus steps to below 400, so a build that keeps
        // waiting leaves the loop and fails the assertion on step 19.
        while (builder.LevelProcessingStep() < 19 &&
               builder.WaitFrames() + builder.LevelProcessingStep() < 400)
            builder.ProcessLevelGeneration();
        ASSERT_EQ(builder.LevelProcessingStep(), 19);
        ASSERT_NE(builder.SceneryPlacer(), nullptr);
        const bool bossWarned = log.Contains(LogLevel::Warning, "No free position for the boss");
        test::checkBuild(*level, scope.Doodads(), *builder.SceneryPlacer(), bossWarned,
                         std::string(GetParam().name) + " seed " + std::to_string(seed));
        monsters += int(level->monsterTemplates.size());
        props += int(level->doodads.size());

        // After step 19 the info grid answers for the monsters' tiles.
        builder.ProcessLevelGeneration();
        for (const auto& monster : level->monsterTemplates)
        {
            // Half a unit comes off both axes before the lookup: a monster at x 10.5 asks for 10.
            // A mini boss that found no free position is let off the reachable check.
            const DoodadInfo* info =
                scope.Doodads().InfoAt(Vec2(monster->position.x - 0.5f, monster->position.z - 0.5f));
            ASSERT_NE(info, nullptr);
            if (!(monster->isMiniBoss && bossWarned))
            {
                EXPECT_TRUE(info->reachable);
            }
        }
        // EXPECT failures do not end a test, so the loop stops itself at the first bad seed. The
        // totals below then cover fewer seeds and may fail as well.
        if (HasFailure())
            break;
    }
    // The seeds do place things.
    EXPECT_GT(monsters, 200);
    EXPECT_GT(props, 200);
}

// The lambda turns the case name into the test name suffix, so names have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(TestLevels, SceneryInvariants,
                         ::testing::Values(LevelCase{"small", &test::MakeSmallLevel},
                                           LevelCase{"chasm", &test::MakeChasmLevel},
                                           LevelCase{"large", &test::MakeLargeLevel}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qg
