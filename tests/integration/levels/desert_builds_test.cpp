// Whole builds of the tutorial and the desert levels: golden fixtures per
// seed, the same level twice in one process, and the build invariants over
// many seeds with no error line.
// Regenerate the fixtures with QG_UPDATE_GOLDEN=1 ./qg_tests_levels --gtest_filter='*DesertGolden*'

#include "tests/levels/level_build_checks.h"
#include "tests/world/golden_file.h"

#include "levels/desert/level_desert_castle.h"
#include "levels/desert/level_desert_dusty_paths.h"
#include "levels/desert/level_desert_library_of_stones.h"
#include "levels/tutorial/level_desert_tutorial.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

using DesertCase = test::LevelCase;
using test::buildAndDump;
using test::makeLevel;

const DesertCase desertLevels[] = {
    {"DesertTutorial", 0, &makeLevel<LevelDesertTutorial>},
    {"DustyPaths", 2, &makeLevel<LevelDesertDustyPaths>},
    {"DesertCastle", 3, &makeLevel<LevelDesertCastle>},
    {"LibraryOfStones", 4, &makeLevel<LevelDesertLibraryOfStones>},
};

class DesertGolden : public ::testing::TestWithParam<std::pair<DesertCase, uint32_t>>
{
};

TEST_P(DesertGolden, MatchesFixture)
{
    LogCapture quiet;
    const auto& [level, seed] = GetParam();
    const std::string dump = buildAndDump(level, seed);
    const std::string path = test::GoldenPath(level.name, seed);
    if (test::WriteGoldenIfAsked(path, dump))
        GTEST_SKIP() << "wrote " << path;
    EXPECT_TRUE(test::MatchesGolden(path, dump));
}

INSTANTIATE_TEST_SUITE_P(Desert, DesertGolden,
                         ::testing::Values(std::pair{desertLevels[0], 11u}, std::pair{desertLevels[1], 777u},
                                           std::pair{desertLevels[1], 31u}, std::pair{desertLevels[2], 777u},
                                           std::pair{desertLevels[3], 777u}),
                         [](const auto& info) {
                             return std::string(info.param.first.name) + "_" +
                                    std::to_string(info.param.second);
                         });

class DesertBuilds : public ::testing::TestWithParam<DesertCase>
{
};

// Two builds from one seed in one process are the same level.
TEST_P(DesertBuilds, SameSeedBuildsTheSameLevelTwice)
{
    LogCapture quiet;
    EXPECT_EQ(buildAndDump(GetParam(), 4242), buildAndDump(GetParam(), 4242));
}

TEST_P(DesertBuilds, InvariantsHoldForFiftySeedsWithoutErrors)
{
    const int questItems = test::checkFiftySeeds(GetParam());
    // Every level but the boss level has its shrine.
    EXPECT_GE(questItems, GetParam().levelId == 4 ? 0 : 50);
}

INSTANTIATE_TEST_SUITE_P(Desert, DesertBuilds, ::testing::ValuesIn(desertLevels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qg
