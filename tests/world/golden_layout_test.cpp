// Golden files pin the whole build of test definitions per seed: layout,
// node field, path, scenery, monsters and the scenery info grid.
// Regenerate them with QG_UPDATE_GOLDEN=1 ./qg_tests_world --gtest_filter='*GoldenLayout*'

#include "tests/world/golden_file.h"
#include "tests/world/level_dump.h"
#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

struct GoldenCase
{
    std::unique_ptr<test::TestLevel> (*make)();
    uint32_t seed;
};

class GoldenLayout : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(GoldenLayout, MatchesFixture)
{
    LogCapture quiet;
    World world; // the build makes its scene objects in it
    test::LevelWorldScope scope(world);
    auto level = GetParam().make();
    LevelBuilder builder(scope.level);
    test::AttachLevel(builder, *level, GetParam().seed);
    ASSERT_TRUE(builder.RunToEnd());
    const std::string dump = test::DumpLevel(*level) + test::DumpBuild(*level, scope.Doodads());
    const std::string path = test::GoldenPath(level->name, GetParam().seed);
    if (test::WriteGoldenIfAsked(path, dump))
        GTEST_SKIP() << "wrote " << path;
    EXPECT_TRUE(test::MatchesGolden(path, dump));
}

// The same seed builds the same level twice in a row.
TEST(GoldenLayoutRepeat, SameSeedSameLevel)
{
    LogCapture quiet;
    auto a = test::MakeLargeLevel();
    auto b = test::MakeLargeLevel();
    test::BuildLayoutAndNodes(*a, 77);
    test::BuildLayoutAndNodes(*b, 77);
    EXPECT_EQ(test::DumpLevel(*a), test::DumpLevel(*b));
    auto c = test::MakeLargeLevel();
    test::BuildLayoutAndNodes(*c, 78);
    EXPECT_NE(test::DumpLevel(*a), test::DumpLevel(*c));
}

INSTANTIATE_TEST_SUITE_P(
    TestLevels, GoldenLayout,
    ::testing::Values(GoldenCase{&test::MakeSmallLevel, 1}, GoldenCase{&test::MakeSmallLevel, 7},
                      GoldenCase{&test::MakeSmallLevel, 4242}, GoldenCase{&test::MakeChasmLevel, 3},
                      GoldenCase{&test::MakeChasmLevel, 99}, GoldenCase{&test::MakeLargeLevel, 5}),
    [](const auto& info)
    { return std::string(info.param.make()->name) + "_" + std::to_string(info.param.seed); });

} // namespace
} // namespace qg
