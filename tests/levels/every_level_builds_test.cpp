// Every level id the game registers builds with the build invariants and no
// error line: a few seeds each here, fifty with QG_ALL_LEVEL_SEEDS=50 (CI).

#include "tests/levels/level_build_checks.h"

#include "core/startup/game_boot.h"
#include "world/build/level_abstract.h"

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

TEST(EveryLevel, BuildsForItsSeedsWithoutErrors)
{
    RegisterGameLevels();
    const std::vector<Level> ids = LevelAbstract::RegisteredLevels();
    ASSERT_FALSE(ids.empty());
    const uint32_t seeds = seedsPerLevel();
    for (Level id : ids)
    {
        const int levelId = int(id);
        const std::string name = "level " + std::to_string(levelId);
        test::LevelCase c{name.c_str(), levelId, [levelId] { return LevelAbstract::GetLevel(levelId); }};
        test::checkSeeds(c, seeds);
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace
} // namespace qg
