// Golden files pin the whole build of test definitions per seed: layout,
// node field, path, scenery, monsters and the scenery info grid.
// Regenerate them with QG_UPDATE_GOLDEN=1 ./qg_tests_world --gtest_filter='*GoldenLayout*'

#include "test_paths.h"
#include "tests/world/level_dump.h"
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qg
{
namespace
{

struct GoldenCase
{
    std::unique_ptr<test::TestLevel> (*make)();
    uint32_t seed;
};

std::string goldenPath(const std::string& name, uint32_t seed)
{
    return std::string(QG_FIXTURES) + "/world/" + name + "-" + std::to_string(seed) + ".txt";
}

class GoldenLayout : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(GoldenLayout, MatchesFixture)
{
    LogCapture quiet;
    World world; // the build makes its scene objects in it
    auto level = GetParam().make();
    LevelBuilder builder;
    test::AttachLevel(builder, *level, GetParam().seed);
    ASSERT_TRUE(builder.RunToEnd());
    const std::string dump = test::DumpLevel(*level) + test::DumpBuild(*level);
    const std::string path = goldenPath(level->name, GetParam().seed);

    const char* update = std::getenv("QG_UPDATE_GOLDEN");
    if (update && std::string(update) == "1")
    {
        std::ofstream(path) << dump;
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "missing " << path << " (QG_UPDATE_GOLDEN=1 writes it)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(dump, expected.str()) << "build differs from " << path;
    TerrainManager::Reset();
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
