#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "integration/units/level_scene_fixture.h"
#include "units/camera/gameplay_cam.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

#include <gtest/gtest.h>

namespace qg::test
{
namespace
{

using HeroSteering = LevelScene;

// The shipped level scene's camera and the key steering agree: W walks the
// hero away from the camera (up the screen), S towards it.
TEST_F(HeroSteering, ForwardKeyWalksAwayFromTheCamera)
{
    ASSERT_TRUE(Game::IsRunning());
    Input& input = Input::Global();
    input.Reset();
    InputSystem inputs(*world, input);
    seconds(2.0f); // the intro hands over control
    Player* hero = Game::UnitManager() ? Game::UnitManager()->Hero() : nullptr;
    ASSERT_NE(hero, nullptr);
    GameObject* rig = world->Find("GameplayCam");
    ASSERT_NE(rig, nullptr);
    Vec3 look = rig->GetTransform().Forward();
    Vec2 away = glm::normalize(Vec2(look.x, look.z));

    struct Case
    {
        Key key;
        float sign;
    } cases[] = {{Key::W, 1.0f}, {Key::S, -1.0f}};
    for (const Case& c : cases)
    {
        Vec3 before = hero->GetTransform()->Position();
        input.Queue(InputEvent::KeyDown(c.key));
        seconds(0.5f);
        input.Queue(InputEvent::KeyUp(c.key));
        seconds(0.2f);
        Vec3 moved = hero->GetTransform()->Position() - before;
        ASSERT_GT(glm::length(Vec2(moved.x, moved.z)), 0.2f) << "the hero did not move";
        EXPECT_GT(c.sign * glm::dot(glm::normalize(Vec2(moved.x, moved.z)), away), 0.7f);
    }
    input.Reset();
}

} // namespace
} // namespace qg::test
