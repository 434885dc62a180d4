// Every level id the game registers builds to its end with no error line: a
// few seeds each here, fifty with QG_ALL_LEVEL_SEEDS=50 (CI). The build
// invariants of each level are checked by the act tests.

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/game_boot.h"
#include "game/level_hooks.h"
#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"
#include "world/definition/level_abstract.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qg
{
namespace
{

uint32_t seedsPerLevel()
{
    const char* text = std::getenv("QG_ALL_LEVEL_SEEDS");
    const int seeds = text ? std::atoi(text) : 0;
    return seeds > 0 ? uint32_t(seeds) : 3u;
}

TEST(EveryLevel, BuildsForItsSeedsWithoutErrorLines)
{
    RegisterGameLevels();
    const std::vector<Level> ids = LevelAbstract::RegisteredLevels();
    ASSERT_GE(ids.size(), 14u);
    const uint32_t seeds = seedsPerLevel();
    for (Level id : ids)
        for (uint32_t seed = 1; seed <= seeds; ++seed)
        {
            const std::string where = "level " + std::to_string(int(id)) + " seed " + std::to_string(seed);
            LogCapture log;
            World world;
            test::LevelWorldScope scope(world);
            ProvideQuestLinks(scope.level);
            std::unique_ptr<LevelAbstract> level = LevelAbstract::GetLevel(int(id));
            ASSERT_NE(level, nullptr) << where;
            LevelBuilder builder(scope.level);
            test::AttachLevel(builder, *level, seed, int(id));
            EXPECT_TRUE(builder.RunToEnd()) << where;
            for (const LogLine& line : log.Lines())
                EXPECT_NE(line.level, LogLevel::Error) << where << ": " << line.text;
            if (::testing::Test::HasFailure())
                return;
        }
}

} // namespace
} // namespace qg
