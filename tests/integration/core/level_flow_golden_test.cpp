// Golden files of levels built by the game's own flow (boot, menus, the level
// driver's stages, one build step a frame, the hero made in its step): the
// frame the build finished in, the built level and the state at the last
// frame. Regenerate with
// QG_UPDATE_GOLDEN=1 ./qg_tests_core --gtest_filter='LevelFlowGolden*'

#include "support/booted_game.h"
#include "test_paths.h"
#include "tests/world/golden_file.h"
#include "tests/world/level_dump.h"

#include "core/context/scope.h"
#include "game/game.h"
#include "game/state_dump_source.h"

#include <fstream>
#include <sstream>

namespace qg::test
{
namespace
{

struct FlowCase
{
    int level;
    int seed;
    int frames;
};

// Body ids run on across the test program and count template copies, so
// the golden names units by their rank in the dump's id order.
std::string withRanks(const std::string& dump)
{
    std::istringstream lines(dump);
    std::string out, line;
    int rank = 0;
    while (std::getline(lines, line))
    {
        if (line.rfind("unit ", 0) == 0)
            line = "unit #" + std::to_string(rank++) + line.substr(line.find(' ', 5));
        out += line + "\n";
    }
    return out;
}

class LevelFlowGolden : public BootedGame, public ::testing::WithParamInterface<FlowCase>
{
};

TEST_P(LevelFlowGolden, MatchesFixture)
{
    const FlowCase run = GetParam();
    CommandLine options;
    options.level = run.level;
    options.seed = run.seed;
    BootWith(options);
    int builtAt = -1;
    for (int frame = 0; frame < run.frames; ++frame)
    {
        Frames(1);
        if (builtAt < 0 && Game::IsRunning())
            builtAt = int(Time::FrameCount());
    }
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->Level(), nullptr);
    ASSERT_GE(builtAt, 0) << "the build did not finish in " << run.frames << " frames";
    const std::string dump = "built at frame " + std::to_string(builtAt) + "\n" + DumpLevel(*game->Level()) +
                             DumpBuild(*game->Level(), *ScopeOf(world.get()).Get<DoodadManager>()) +
                             withRanks(CurrentStateDump());

    const std::string path = std::string(QG_FIXTURES) + "/world/flow-" + std::to_string(run.level) + "-" +
                             std::to_string(run.seed) + ".txt";
    if (WriteGoldenIfAsked(path, dump))
        GTEST_SKIP() << "wrote " << path;
    EXPECT_TRUE(MatchesGolden(path, dump));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFlowGolden,
                         ::testing::Values(FlowCase{2, 777, 120}, FlowCase{7, 4242, 120}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

} // namespace
} // namespace qg::test
