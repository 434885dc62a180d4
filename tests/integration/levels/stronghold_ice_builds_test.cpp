// Whole builds of the stronghold and ice world levels and the arena: golden
// fixtures per seed, the same level twice in one process, and the build
// invariants over many seeds with no error line.
// Regenerate the fixtures with QG_UPDATE_GOLDEN=1 ./qg_tests_levels --gtest_filter='*LateActsGolden*'

#include "tests/levels/level_build_checks.h"
#include "tests/world/golden_file.h"

#include "levels/ice/level_arena.h"
#include "levels/ice/level_iceworld_frozen_fortress.h"
#include "levels/ice/level_iceworld_icy_abyss.h"
#include "levels/ice/level_iceworld_the_lich.h"
#include "levels/stronghold/level_stronghold_forgotten_stronghold.h"
#include "levels/stronghold/level_stronghold_secret_in_the_deep.h"
#include "levels/stronghold/level_stronghold_the_caves.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

const test::LevelCase lateLevels[] = {
    {"TheCaves", 8, &test::makeLevel<LevelStrongholdTheCaves>},
    {"ForgottenStronghold", 9, &test::makeLevel<LevelStrongholdForgottenStronghold>},
    {"SecretInTheDeep", 10, &test::makeLevel<LevelStrongholdSecretInTheDeep>},
    {"IcyAbyss", 11, &test::makeLevel<LevelIceworldIcyAbyss>},
    {"FrozenFortress", 12, &test::makeLevel<LevelIceworldFrozenFortress>},
    {"TheLich", 13, &test::makeLevel<LevelIceworldTheLich>},
    {"Arena", 100, &test::makeLevel<LevelArena>},
};

class LateActsGolden : public ::testing::TestWithParam<test::LevelCase>
{
};

TEST_P(LateActsGolden, MatchesFixture)
{
    LogCapture quiet;
    const test::LevelCase& level = GetParam();
    const std::string dump = test::buildAndDump(level, 777u);
    const std::string path = test::GoldenPath(level.name, 777u);
    if (test::WriteGoldenIfAsked(path, dump))
        GTEST_SKIP() << "wrote " << path;
    EXPECT_TRUE(test::MatchesGolden(path, dump));
}

INSTANTIATE_TEST_SUITE_P(LateActs, LateActsGolden, ::testing::ValuesIn(lateLevels),
                         [](const auto& info) { return std::string(info.param.name) + "_777"; });

class LateActsBuilds : public ::testing::TestWithParam<test::LevelCase>
{
};

TEST_P(LateActsBuilds, SameSeedBuildsTheSameLevelTwice)
{
    LogCapture quiet;
    EXPECT_EQ(test::buildAndDump(GetParam(), 4242), test::buildAndDump(GetParam(), 4242));
}

TEST_P(LateActsBuilds, InvariantsHoldForFiftySeedsWithoutErrors)
{
    const int questItems = test::checkFiftySeeds(GetParam());
    // The caves and the stronghold halls place their shrine on every seed.
    if (GetParam().levelId == 8 || GetParam().levelId == 9)
    {
        EXPECT_GE(questItems, 50);
    }
}

// The arena is checked on its own below.
INSTANTIATE_TEST_SUITE_P(LateActs, LateActsBuilds, ::testing::ValuesIn(lateLevels, lateLevels + 6),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds a level to the step before the scenery grid is dropped.
struct PartBuild
{
    World world;
    test::LevelWorldScope scope{world};
    std::unique_ptr<LevelAbstract> level;
    LevelBuilder builder{scope.level};

    PartBuild(const test::LevelCase& c, uint32_t seed) : level(c.make())
    {
        ProvideQuestLinks(scope.level);
        test::AttachLevel(builder, *level, seed, c.levelId);
        while (builder.LevelProcessingStep() < 19 &&
               builder.WaitFrames() + builder.LevelProcessingStep() < 400)
            builder.ProcessLevelGeneration();
    }
};

// The game builds the Lich only from its own seed: no error line, the build
// invariants (its alcoves have no length, and the path still reaches the
// last one's opening), one boss and the hall with its three alcoves.
TEST(LateActsTheLich, BuildsFromItsOwnSeedWithoutErrors)
{
    LogCapture log;
    PartBuild build(lateLevels[5], uint32_t(LevelIceworldTheLich::fixedSeed));
    ASSERT_EQ(build.builder.LevelProcessingStep(), 19);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_NE(build.builder.SceneryPlacer(), nullptr);
    test::checkBuild(*build.level, build.scope.Doodads(), *build.builder.SceneryPlacer(),
                     log.Contains(LogLevel::Warning, "No free position for the boss"), "TheLich");
    ASSERT_EQ(build.level->monsterTemplates.size(), 1u);
    EXPECT_EQ(test::checkQuestItems(*build.level, build.scope.Doodads(), "TheLich"), 0);
    ASSERT_EQ(build.level->sections.size(), 2u);
    EXPECT_EQ(build.level->sections[1]->blocks.size(), 4u);
}

// The arena sets an empty scenery list, which the placer reports once; the
// build is otherwise whole on every seed.
TEST(LateActsArena, InvariantsHoldForFiftySeedsWithItsOneSceneryLine)
{
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        const std::string where = "Arena seed " + std::to_string(seed);
        LogCapture log;
        PartBuild build(lateLevels[6], seed);
        ASSERT_EQ(build.builder.LevelProcessingStep(), 19) << where;
        ASSERT_NE(build.builder.SceneryPlacer(), nullptr);
        test::checkBuild(*build.level, build.scope.Doodads(), *build.builder.SceneryPlacer(),
                         log.Contains(LogLevel::Warning, "No free position for the boss"), where);
        // Its scenery list is empty by design, which is no error.
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << where;
        EXPECT_EQ(build.level->monsterTemplates.size(), 1u) << where;
        if (HasFailure())
            break;
    }
}

} // namespace
} // namespace qg
