/*
 * Checks how a light blends towards a target colour and intensity over game time, and how the
 * manager creates and removes the lights a level names. The tweener tests share a fixture whose
 * frames() steps the world, so expected values follow from the number of frames times 0.05 s. The
 * manager test runs one manager through missing names, valid names and a reset, in that order.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/components/light.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"
#include "world/lights/light_manager.h"
#include "world/lights/light_tweener.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

void expectColour(const Color& a, const Color& b)
{
    // Alpha is not compared; the tolerance absorbs the rounding of summed frame times.
    EXPECT_NEAR(a.r, b.r, 1e-4f);
    EXPECT_NEAR(a.g, b.g, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
}

// A white light of intensity 1 with its tweener, stepped in frames of 0.05 s.
class LightTweenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Time is global, and one test sets its scale to 0, so it is reset on both sides of each
        // test.
        Time::Reset();
        GameObject* object = world.CreateObject("GlobalLight");
        // The light has to be there before the tweener, which switches itself off when added to an
        // object without one.
        light = object->AddComponent<Light>();
        tweener = object->AddComponent<LightTweener>();
    }
    void TearDown() override { Time::Reset(); }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(0.05f);
    }

    World world;
    Light* light = nullptr;
    LightTweener* tweener = nullptr;
};

TEST_F(LightTweenerTest, BlendsToTheTargetAndStopsAfterItsDuration)
{
    tweener->TweenLight(Color::Red(), 2.0f, 0.2f);
    // Two of the four frames in 0.2 s give t = 0.5: white to red is then (1, 0.5, 0.5), and
    // intensity 1 to 2 is 1.5.
    frames(2);
    expectColour(light->color, Color(1.0f, 0.5f, 0.5f));
    EXPECT_NEAR(light->intensity, 1.5f, 1e-4f);
    frames(2);
    expectColour(light->color, Color::Red());
    EXPECT_NEAR(light->intensity, 2.0f, 1e-4f);
    EXPECT_TRUE(tweener->IsTweening()); // t is exactly 1
    // The blend ends in the frame after the one that reaches the target.
    frames(1);
    EXPECT_FALSE(tweener->IsTweening());
}

TEST_F(LightTweenerTest, SetDefaultStartsFromWhereTheLightIs)
{
    tweener->TweenLight(Color::Black(), 0.2f);
    frames(2);
    // Black has pulled white down to 0.5 by now, so one frame later the value is 0.5 + 0.5 x 0.25
    // = 0.625.
    tweener->SetDefault(0.2f);
    frames(1);
    // From half-way grey back to white: a quarter of the way there.
    expectColour(light->color, Color(0.625f, 0.625f, 0.625f));
    frames(4);
    expectColour(light->color, Color::White());
    EXPECT_NEAR(light->intensity, 1.0f, 1e-4f);
}

TEST_F(LightTweenerTest, ZeroDurationHoldsTheTargetUntilReplaced)
{
    tweener->TweenLight(Color::Blue(), 3.0f, 0.0f);
    frames(3);
    expectColour(light->color, Color::Blue());
    EXPECT_TRUE(tweener->IsTweening());
    // A change from outside lasts until the next frame, because the tween is still running and
    // writes its target again.
    light->color = Color::White();
    frames(1);
    expectColour(light->color, Color::Blue());
}

TEST_F(LightTweenerTest, PausedGameDoesNotAdvanceTheBlend)
{
    // The world is still stepped, but scaled time stands still, so t stays 0 and the tween stays
    // active.
    Time::SetTimeScale(0.0f);
    tweener->TweenLight(Color::Red(), 0.2f);
    frames(5);
    expectColour(light->color, Color::White());
    EXPECT_TRUE(tweener->IsTweening());
}

TEST(LightTweenerWithoutLight, SwitchesItselfOff)
{
    World world;
    auto* tweener = world.CreateObject("NoLight")->AddComponent<LightTweener>();
    EXPECT_FALSE(tweener->Enabled());
    tweener->TweenLight(Color::Red(), 1.0f);
    EXPECT_FALSE(tweener->IsTweening());
}

TEST(LightManagerTest, LightsFromTheDefinitionAndTheirReset)
{
    World world;
    test::LevelWorldScope scope(world);
    test::TestLevel level("lights", [](test::TestLevel&) {});
    LightManager lights(scope.level);
    {
        LogCapture log;
        lights.InitLights(level);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No Globallight set in Leveldefinition"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No Playerlight set in Leveldefinition"));
    }
    EXPECT_EQ(lights.GlobalLight(), nullptr);
    EXPECT_EQ(lights.PlayerLight(), nullptr);

    level.globalLight = "GlobalLightDesert";
    level.playerLight = "PlayerLightDesert";
    LogCapture log;
    lights.InitLights(level);
    LightTweener* global = lights.GlobalLight();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->GetGameObject()->Name(), "GlobalLightDesert");
    ASSERT_NE(global->LightSource(), nullptr);
    EXPECT_TRUE(global->Enabled());
    EXPECT_EQ(lights.PlayerLight(), nullptr); // no hero in this world

    // Reset both drops the manager's pointer and removes the object from the world.
    lights.Reset();
    EXPECT_EQ(lights.GlobalLight(), nullptr);
    EXPECT_EQ(world.Find("GlobalLightDesert"), nullptr);
}

} // namespace
} // namespace qg
