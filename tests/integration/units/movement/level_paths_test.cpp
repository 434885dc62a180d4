#include "integration/units/level_scene_fixture.h"

#include "game/game.h"
#include "units/hero/player.h"
#include "units/hero/player_moving_object.h"
#include "units/parts/unit_manager.h"
#include "world/grid/pathfinder.h"

namespace qg::test
{
namespace
{

// In the running level a request filed between frames is handed to the
// worker at the end of the next frame's level tick and answered at the start
// of the one after, however slow the worker is.
TEST_F(LevelScene, PathsArriveTwoFramesAfterTheyAreFiled)
{
    ASSERT_TRUE(Game::IsRunning());
    Pathfinder* finder = Game::Pathfinder();
    ASSERT_NE(finder, nullptr);
    ASSERT_TRUE(finder->ThreadIsWorking());
    PlayerMovingObject* hero = Game::UnitManager()->Hero()->movingObj;
    ASSERT_NE(hero, nullptr);
    for (int delay : {0, 20000})
    {
        SCOPED_TRACE(delay);
        Pathfinder::workerDelayMicros = delay;
        auto request = std::make_shared<PathRequest>(hero->GridPos(), hero->GridPos() + Vec2(3, 2), hero);
        finder->AddRequest(request);
        world->Step(1.0f / 30.0f);
        EXPECT_FALSE(request->IsSolved());
        world->Step(1.0f / 30.0f);
        EXPECT_TRUE(request->IsSolved());
        finder->RemoveRequest(request);
    }
    Pathfinder::workerDelayMicros = 0;
}

} // namespace
} // namespace qg::test
