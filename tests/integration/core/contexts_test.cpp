#include "core/context/scope.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "core/screens/fading_sequence.h"
#include "core/screens/screen_fader.h"
#include "core/state/screen_flow.h"
#include "game/level_manager.h"
#include "support/booted_game.h"
#include "ui/forge_news.h"
#include "ui/windows/help_screen.h"
#include "units/services/level_flow.h"
#include "world/grid/grid_manager.h"
#include "world/services/level_driver.h"

namespace qg
{
namespace
{

class Contexts : public test::BootedGame
{
protected:
    const Context& scope() const { return ScopeOf(world.get()); }
};

// The earlier folders tell menus from levels and "no root" from a running
// game by what these contexts answer, so they must follow the root and the
// level driver exactly.
TEST_F(Contexts, FollowTheRootAndTheLevelDriver)
{
    Boot();
    EXPECT_EQ(scope().ScopeName(), "game");
    EXPECT_EQ(scope().Find<PlayerStats>().Get(), &Main::PlayerStats());
    EXPECT_EQ(scope().Find<ScreenFlow>().Get(), &Main::ScreenManager());
    EXPECT_EQ(scope().Find<ScreenFader>().Get(), &Main::FadingSequence());
    EXPECT_EQ(scope().Find<Statistic>().Get(), &Main::GlobalStatistic());
    EXPECT_TRUE(scope().Find<ForgeNews>());
    EXPECT_TRUE(scope().Find<HelpSkills>());
    EXPECT_FALSE(scope().Find<LevelDriver>());
    EXPECT_FALSE(scope().Find<GridManager>());

    StartLevel(2);
    EXPECT_EQ(scope().ScopeName(), "level");
    Maybe<LevelDriver> running = scope().Find<LevelDriver>();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->LevelId(), 2);
    EXPECT_FALSE(running->IsGeneratingLevel());
    EXPECT_EQ(running->LevelStatistic(), Game::Statistic());
    EXPECT_EQ(&running->Root(), &Game::Instance()->GetGameObject()->GetTransform());
    EXPECT_EQ(scope().Find<GridManager>().Get(), Game::GridManager());
    EXPECT_EQ(scope().Find<LevelEndings>().Get(), Game::LevelManager());
    // What the level does not hold, the game context answers.
    EXPECT_EQ(scope().Find<PlayerStats>().Get(), &Main::PlayerStats());
    EXPECT_EQ(scope().Find<Statistic>().Get(), &Main::GlobalStatistic()) << "not the level's own";

    GoTo(S::LevelMenu);
    EXPECT_EQ(scope().ScopeName(), "game");
    EXPECT_FALSE(scope().Find<LevelDriver>());
    EXPECT_FALSE(scope().Find<GridManager>());
    EXPECT_FALSE(scope().Find<LevelEndings>());
    EXPECT_EQ(scope().Find<PlayerStats>().Get(), &Main::PlayerStats());
}

// Once the root is gone nothing answers, and a part that needs an object
// hears of it in the log, naming what it asked for.
TEST_F(Contexts, AnswerNothingOnceTheRootIsGone)
{
    Boot();
    world->DestroyImmediate(Main::Instance()->GetGameObject());
    EXPECT_EQ(scope().ScopeName(), "detached");
    EXPECT_FALSE(scope().Find<PlayerStats>());
    EXPECT_FALSE(scope().Find<ScreenFlow>());
    EXPECT_EQ(scope().Get<PlayerStats>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No PlayerStats in the detached context"));
}

} // namespace
} // namespace qg
