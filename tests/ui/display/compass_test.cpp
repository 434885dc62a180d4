#include "engine/core/time.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/display/compass.h"

#include <cmath>
#include <optional>

namespace qg::test
{
namespace
{

// A needle on the interface and a hero at the world's origin; the goal is
// whatever `goal` holds.
class CompassTest : public ScreenFixture
{
protected:
    CompassTest()
    {
        hero = world.CreateObject("Hero");
        GameObject* o = Add("Needle", Vec3(0.0f), {14, 48, 1});
        o->AddComponent<UiSprite>()->atlas = atlas;
        compass = o->AddComponent<Compass>();
        compass->links.goalPosition = [this] { return goal; };
        compass->links.isBacktracking = [this] { return backtracking; };
        compass->links.isBossLevel = [this] { return bossLevel; };
        compass->links.tutorialCompass = [this]
        {
            ++tutorialAsks;
            return tutorialAnswer;
        };
        compass->StartUnit(&hero->GetTransform(), 315.0f);
    }

    float Needle() const
    {
        float z = compass->GetTransform()->LocalEulerAngles().z;
        return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    }
    void Run(float seconds)
    {
        for (int f = 0; f < int(seconds * 30.0f); ++f)
            Frame();
    }

    GameObject* hero = nullptr;
    Compass* compass = nullptr;
    std::optional<Vec3> goal;
    bool backtracking = false;
    bool bossLevel = false;
    bool tutorialAnswer = true;
    int tutorialAsks = 0;
};

// Once the start swing has died out the needle stands at the camera's turn
// less the goal's heading.
TEST_F(CompassTest, NeedleAnglesTowardsTheGoal)
{
    struct Case
    {
        Vec3 goal;
        float needle;
    };
    for (Case c : {Case{{0, 0, 10}, 315}, Case{{10, 0, 0}, 225}, Case{{0, 0, -10}, 135},
                   Case{{-10, 0, 0}, 45}, Case{{10, 0, 10}, 270}})
    {
        goal = c.goal;
        Run(6.0f);
        EXPECT_NEAR(Needle(), c.needle, 0.5f) << c.goal.x << " " << c.goal.z;
    }
}

TEST_F(CompassTest, StartSwingPeaksAndDiesOutWithinFourSeconds)
{
    goal = Vec3(0, 0, 10);
    compass->virtualDeg = 315.0f; // already pointing: only the swing moves it
    float peak = 0.0f;
    for (int f = 0; f < 120; ++f)
    {
        Frame();
        peak = std::max(peak, Needle() - 315.0f);
    }
    EXPECT_NEAR(peak, 39.0f, 1.5f);
    Run(1.0f);
    EXPECT_NEAR(Needle(), 315.0f, 0.01f);
}

TEST_F(CompassTest, WithoutAGoalOrOnItTheNeedleKeepsItsDirection)
{
    goal = Vec3(10, 0, 0);
    Run(6.0f);
    goal.reset(); // the goal absent for a while: the last one still counts
    Run(1.0f);
    EXPECT_NEAR(Needle(), 225.0f, 0.5f);
    goal = Vec3(0.0f); // the hero on the goal itself
    Run(1.0f);
    EXPECT_FALSE(std::isnan(compass->virtualDeg));
    EXPECT_NEAR(Needle(), 225.0f, 0.5f);
}

TEST_F(CompassTest, BacktrackingAsksForTheTutorialEveryThirtySeconds)
{
    backtracking = true;
    tutorialAnswer = false; // the panel is busy: asked again every frame
    Run(31.0f);
    int refused = tutorialAsks;
    EXPECT_GT(refused, 1);
    tutorialAnswer = true;
    Frame();
    Run(10.0f);
    EXPECT_EQ(tutorialAsks, refused + 1);

    bossLevel = true;
    Run(31.0f);
    EXPECT_EQ(tutorialAsks, refused + 1) << "no compass tutorial in a boss level";
}

} // namespace
} // namespace qg::test
