// Whole builds of the forest levels: golden fixtures per seed, the same level
// twice in one process, and the build invariants over many seeds with no
// error line.
// Regenerate the fixtures with QG_UPDATE_GOLDEN=1 ./qg_tests_levels --gtest_filter='*ForestGolden*'

#include "tests/levels/level_build_checks.h"
#include "tests/world/golden_file.h"

#include "levels/forest/level_forest_of_thorns.h"
#include "levels/forest/level_forest_temple_in_the_woods.h"
#include "levels/forest/level_forest_the_magic_fountain.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

const test::LevelCase forestLevels[] = {
    {"ForestOfThorns", 5, &test::makeLevel<LevelForestOfThorns>},
    {"TempleInTheWoods", 6, &test::makeLevel<LevelForestTempleInTheWoods>},
    {"TheMagicFountain", 7, &test::makeLevel<LevelForestTheMagicFountain>},
};

class ForestGolden : public ::testing::TestWithParam<std::pair<test::LevelCase, uint32_t>>
{
};

TEST_P(ForestGolden, MatchesFixture)
{
    LogCapture quiet;
    const auto& [level, seed] = GetParam();
    const std::string dump = test::buildAndDump(level, seed);
    const std::string path = test::GoldenPath(level.name, seed);
    if (test::WriteGoldenIfAsked(path, dump))
        GTEST_SKIP() << "wrote " << path;
    EXPECT_TRUE(test::MatchesGolden(path, dump));
}

INSTANTIATE_TEST_SUITE_P(Forest, ForestGolden,
                         ::testing::Values(std::pair{forestLevels[0], 777u}, std::pair{forestLevels[1], 777u},
                                           std::pair{forestLevels[2], 777u}),
                         [](const auto& info) {
                             return std::string(info.param.first.name) + "_" +
                                    std::to_string(info.param.second);
                         });

class ForestBuilds : public ::testing::TestWithParam<test::LevelCase>
{
};

TEST_P(ForestBuilds, SameSeedBuildsTheSameLevelTwice)
{
    LogCapture quiet;
    EXPECT_EQ(test::buildAndDump(GetParam(), 4242), test::buildAndDump(GetParam(), 4242));
}

TEST_P(ForestBuilds, InvariantsHoldForFiftySeedsWithoutErrors)
{
    const int questItems = test::checkFiftySeeds(GetParam());
    // The two story levels carry their shrine; the fountain has none.
    EXPECT_GE(questItems, GetParam().levelId == 7 ? 0 : 50);
}

INSTANTIATE_TEST_SUITE_P(Forest, ForestBuilds, ::testing::ValuesIn(forestLevels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qg
