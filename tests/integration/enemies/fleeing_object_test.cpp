// The coward's flight: the shipped mortar dwarf runs from a hero who comes
// close, for about a second, looks again every two seconds, and stops when it
// bumps into something other than the hero.

#include "enemies/enemy.h"
#include "enemies/flight/fleeing_object.h"
#include "enemies/follow_behaviour.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "integration/enemies/enemy_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qg
{
namespace
{

using A = ActionState;
const char* mortar = "Units/Enemys/Dwarfs/MadMortar";

class Fleeing : public test::EnemyLevel
{
protected:
    // The mortar dwarf awake beside the hero, its first look due.
    FleeingObject* Coward(const Vec3& at)
    {
        enemy = Place(mortar, at);
        FleeingObject* coward = enemy ? enemy->GetComponent<FleeingObject>() : nullptr;
        EXPECT_NE(coward, nullptr) << "the shipped mortar dwarf flees";
        return coward;
    }
    Enemy* enemy = nullptr;
};

TEST_F(Fleeing, ACowardNearTheHeroFleesAboutASecondThenLooksAgainTwoSecondsLater)
{
    MoveHero(Vec3(6.0f, 0.0f, 6.0f));
    FleeingObject* coward = Coward(Vec3(6.0f, 0.0f, 9.0f));
    ASSERT_NE(coward, nullptr);
    // Held in place so that the hero stays within 6: only time ends a flight.
    enemy->Components()->movingObject->canBePushed = false;
    std::vector<int> starts, ends;
    bool was = false;
    for (int frame = 0; frame < 30 * 9; ++frame)
    {
        Tick();
        enemy->GetTransform()->SetPosition(Vec3(6.0f, 0.0f, 9.0f));
        if (coward->IsRunningAway() != was)
            (coward->IsRunningAway() ? starts : ends).push_back(frame);
        was = coward->IsRunningAway();
    }
    ASSERT_GE(starts.size(), 2u);
    ASSERT_GE(ends.size(), 2u);
    EXPECT_NEAR(starts[0] / 30.0f, 2.0f, 0.1f) << "the first look after two seconds";
    for (size_t i = 0; i + 1 < starts.size() && i < ends.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR((ends[i] - starts[i]) / 30.0f, 1.0f, 0.15f) << "a flight of 1 s, give or take a tenth";
        EXPECT_NEAR((starts[i + 1] - ends[i]) / 30.0f, 2.0f, 0.1f) << "the next look two seconds later";
    }
}

TEST_F(Fleeing, AFlightSteersAwayFromTheHeroAndTheMachinePanics)
{
    MoveHero(Vec3(6.0f, 0.0f, 6.0f));
    FleeingObject* coward = Coward(Vec3(6.0f, 0.0f, 9.0f));
    ASSERT_NE(coward, nullptr);
    Tick();
    coward->StartRunningAway(3.0f);
    EXPECT_TRUE(coward->IsRunningAway());
    EXPECT_GT(follow(*enemy)->FleeToPosition().z, 50.0f) << "far beyond the coward, away from the hero";
    std::vector<A> seen = Actions(*enemy, 10);
    EXPECT_NE(std::find(seen.begin(), seen.end(), A::Panic), seen.end());
    EXPECT_GT(enemy->GetTransform()->Position().z, 9.0f) << "it ran away";
}

TEST_F(Fleeing, AFlightEndsOnceTheHeroIsFartherThanSix)
{
    MoveHero(Vec3(6.0f, 0.0f, 6.0f));
    FleeingObject* coward = Coward(Vec3(6.0f, 0.0f, 9.0f));
    ASSERT_NE(coward, nullptr);
    Tick();
    coward->StartRunningAway(5.0f);
    MoveHero(Vec3(6.0f, 0.0f, -20.0f));
    Tick();
    EXPECT_FALSE(coward->IsRunningAway());
}

// A bump into anything but the hero ends the flight; the hero himself, or
// the ground under the coward's feet, does not.
TEST_F(Fleeing, ABumpIntoAnythingButTheHeroEndsTheFlight)
{
    FleeingObject* coward = Coward(Vec3(6.0f, 0.0f, 9.0f));
    ASSERT_NE(coward, nullptr);
    Collider* wall = world->CreateObject("Wall")->AddComponent<BoxCollider>();
    Collider* heroBody = hero->GetComponent<CharacterController>();
    ASSERT_NE(heroBody, nullptr);
    struct Case
    {
        const char* name;
        Collider* other;
        Vec3 normal;
        bool stops;
    };
    const Case cases[] = {
        {"the hero", heroBody, Vec3(0.0f, 0.0f, 1.0f), false},
        {"the ground", wall, Vec3(0.0f, 1.0f, 0.0f), false},
        {"a wall", wall, Vec3(0.0f, 0.0f, -1.0f), true},
        {"a slope too steep to walk", wall, Vec3(0.0f, 0.6f, -0.8f), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        coward->StartRunningAway(5.0f);
        ASSERT_TRUE(coward->IsRunningAway());
        ControllerHit hit;
        hit.collider = c.other;
        hit.normal = c.normal;
        coward->OnControllerHit(hit);
        EXPECT_EQ(!coward->IsRunningAway(), c.stops);
        coward->StopRunningAway();
    }
}

} // namespace
} // namespace qg
