// Whole builds of the tutorial and the desert levels: golden fixtures per
// seed, the same level twice in one process, and the build invariants over
// many seeds with no error line.
// Regenerate the fixtures with QG_UPDATE_GOLDEN=1 ./qg_tests_levels --gtest_filter='*DesertGolden*'

#include "tests/levels/quest_item_dump.h"
#include "tests/world/build_invariants.h"
#include "tests/world/golden_file.h"
#include "tests/world/level_dump.h"
#include "tests/world/test_levels.h"

#include "levels/desert/level_desert_castle.h"
#include "levels/desert/level_desert_dusty_paths.h"
#include "levels/desert/level_desert_library_of_stones.h"
#include "levels/tutorial/level_desert_tutorial.h"

#include "core/startup/game_services.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// One level under test. The name goes into fixture paths and test names, so it has to be unique
// and keep to letters, digits and underscores, as GoogleTest demands.
struct DesertCase
{
    const char* name;
    int levelId;
    // A plain function pointer keeps the case copyable, which a test parameter needs; a fresh
    // level is made for each build.
    std::unique_ptr<LevelAbstract> (*make)();
};

// Returns the base pointer, so that one function type fits the whole table whatever the level
// class.
template <class L> std::unique_ptr<LevelAbstract> make()
{
    return std::make_unique<L>();
}

// The golden suite picks its levels by index, so reordering these rows would pair seeds with other
// levels and look for other fixtures.
const DesertCase desertLevels[] = {
    {"DesertTutorial", 0, &make<LevelDesertTutorial>},
    {"DustyPaths", 2, &make<LevelDesertDustyPaths>},
    {"DesertCastle", 3, &make<LevelDesertCastle>},
    {"LibraryOfStones", 4, &make<LevelDesertLibraryOfStones>},
};

// Builds one level from start to end and returns it as text. The services must be in place before
// the level is made. A failed run is recorded with EXPECT, since ASSERT cannot be used in a
// function that returns a value.
std::string buildAndDump(const DesertCase& c, uint32_t seed)
{
    ProvideGameServices();
    World world;
    auto level = c.make();
    LevelBuilder builder;
    test::AttachLevel(builder, *level, seed, c.levelId);
    EXPECT_TRUE(builder.RunToEnd());
    std::string dump = test::DumpLevel(*level) + test::DumpBuild(*level) + test::DumpQuestItems(*level);
    // The terrain is shared by the whole process, so it is reset after the dump has been taken and
    // before another build starts.
    TerrainManager::Reset();
    return dump;
}

class DesertGolden : public ::testing::TestWithParam<std::pair<DesertCase, uint32_t>>
{
};

TEST_P(DesertGolden, MatchesFixture)
{
    LogCapture quiet;
    const auto& [level, seed] = GetParam();
    const std::string dump = buildAndDump(level, seed);
    const std::string path = test::GoldenPath(level.name, seed);
    // A run that writes fixtures compares nothing, so it is reported as skipped rather than
    // passed.
    if (test::WriteGoldenIfAsked(path, dump))
        GTEST_SKIP() << "wrote " << path;
    EXPECT_TRUE(test::MatchesGolden(path, dump));
}

// Test names join level and seed, as in DustyPaths_777, so a pair may appear only once.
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

// Steps the builder by hand instead of calling RunToEnd, so that a stuck build can be given up and
// its scenery placer checked afterwards.
TEST_P(DesertBuilds, InvariantsHoldForFiftySeedsWithoutErrors)
{
    ProvideGameServices();
    int monsters = 0;
    int questItems = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        const std::string where = std::string(GetParam().name) + " seed " + std::to_string(seed);
        LogCapture log;
        World world;
        auto level = GetParam().make();
        LevelBuilder builder;
        test::AttachLevel(builder, *level, seed, GetParam().levelId);
        // Step 19 is the end. Waited frames and steps share a budget of 400, so a build that only
        // keeps waiting leaves the loop and fails the next check instead of hanging.
        while (builder.LevelProcessingStep() < 19 &&
               builder.WaitFrames() + builder.LevelProcessingStep() < 400)
            builder.ProcessLevelGeneration();
        ASSERT_EQ(builder.LevelProcessingStep(), 19) << where;
        ASSERT_NE(builder.SceneryPlacer(), nullptr);
        // The checks are told whether the builder warned that the boss found no place, so they can
        // take that outcome into account.
        const bool bossWarned = log.Contains(LogLevel::Warning, "No free position for the boss");
        test::checkBuild(*level, *builder.SceneryPlacer(), bossWarned, where);
        questItems += test::checkQuestItems(*level, where);
        // Every section got the blocks of its templates.
        for (const auto& section : level->sections)
            EXPECT_EQ(section->blocks.size(),
                      section == level->sections.front() ? 1u : section->blockTemplates.size())
                << where << " section " << section->id;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << where;
        monsters += int(level->monsterTemplates.size());
        TerrainManager::Reset();
        // Stops at the first failing seed, so one fault does not repeat its messages for the
        // remaining seeds.
        if (HasFailure())
            break;
    }
    // Fifty seeds with at least one monster template each give 50.
    EXPECT_GE(monsters, 50); // every level places at least its boss
    // Every level but the boss level has its shrine.
    EXPECT_GE(questItems, GetParam().levelId == 4 ? 0 : 50);
}

INSTANTIATE_TEST_SUITE_P(Desert, DesertBuilds, ::testing::ValuesIn(desertLevels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qg
