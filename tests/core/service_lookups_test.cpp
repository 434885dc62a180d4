/*
 * Checks that the Service lookups appear and vanish with the objects behind them. One test walks a
 * whole run in order: boot, start a level, return to the level menu, destroy the world. Each stage
 * relies on the state the one before it left, so the steps cannot be reordered.
 */
#include "core/helpers/service.h"
#include "core/records/player_stats.h"
#include "core/screens/fading_sequence.h"
#include "game/level_manager.h"
#include "support/booted_game.h"
#include "units/services/level_flow.h"
#include "core/screens/screen_fader.h"
#include "world/grid/grid_manager.h"
#include "world/services/level_driver.h"

namespace qg
{
namespace
{

class ServiceLookups : public test::BootedGame
{
};

// The earlier folders' guards read "no root" and "no level" from these
// lookups, so they must follow the root and the driver exactly.
TEST_F(ServiceLookups, FollowTheRootAndTheLevelDriver)
{
    Boot();
    EXPECT_EQ(Service<PlayerStats>::Get(), &Main::PlayerStats());
    EXPECT_EQ(Service<ScreenFlow>::Get(), &Main::ScreenManager());
    EXPECT_EQ(Service<ScreenFader>::Get(), &Main::FadingSequence());
    EXPECT_EQ(Service<LevelDriver>::Get(), nullptr);
    EXPECT_EQ(Service<GridManager>::Get(), nullptr);

    StartLevel(2);
    const LevelDriver* running = Service<LevelDriver>::Get();
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->LevelId(), 2);
    EXPECT_FALSE(running->IsGeneratingLevel());
    EXPECT_EQ(running->LevelStatistic(), Game::Statistic());
    EXPECT_EQ(&running->Root(), &Game::Instance()->GetGameObject()->GetTransform());
    EXPECT_EQ(Service<GridManager>::Get(), Game::GridManager());
    EXPECT_EQ(Service<LevelEndings>::Get(), Game::LevelManager());

    // Leaving the level must clear its three services, while PlayerStats belongs to the root and
    // has to stay.
    GoTo(S::LevelMenu);
    EXPECT_EQ(Service<LevelDriver>::Get(), nullptr);
    EXPECT_EQ(Service<GridManager>::Get(), nullptr);
    EXPECT_EQ(Service<LevelEndings>::Get(), nullptr);
    EXPECT_NE(Service<PlayerStats>::Get(), nullptr);

    // With the root gone, the lookups must give null and not a pointer to a destroyed object.
    world.reset();
    EXPECT_EQ(Service<PlayerStats>::Get(), nullptr);
    EXPECT_EQ(Service<ScreenFlow>::Get(), nullptr);
}

} // namespace
} // namespace qg
