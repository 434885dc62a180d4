/*
 * Moves units over the fixture's grid frame by frame and checks their speed, pushes, turning, path
 * following and the tiles they block. In these tests a path request is answered when workOnPaths
 * is called, so a test decides when a path is solved, and the unit collects it in its next frame.
 * A solved path is walked only by a unit whose action is Run. The expected numbers rest on frames
 * of 1/30 second and grid cells 0.4 wide, so position 6.1 lies in cell 15.
 */
#include "enemies/follow_behaviour.h"
#include "units/unit_fixture.h"
#include "world/grid/path_request.h"
#include "world/grid/tile.h"

#include <cmath>

namespace qg::test
{
namespace
{

class Movement : public UnitTest
{
protected:
    // The template is built on the first call and reused after that, so the controller argument
    // counts only for the first walker of a test.
    MovingObject* Walker(const Vec3& p, bool controller = true)
    {
        if (!walker)
            walker = &Template(
                "Walker", {.moving = true, .controller = controller, .attackable = true, .gridRadius = 0.1f});
        GameObject* o = Spawn(*walker, p);
        return o->GetComponent<MovingObject>();
    }
    static void Act(Component* part, ActionState a)
    {
        part->GetComponent<InteractiveObject>()->SetCurrentAction(a);
    }
    // The level loop with the path finder ticked as without its thread.
    void PathFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The frame runs before the search, so a path solved in one round is collected by its
            // unit in the next.
            Frame();
            finder->workOnPaths();
        }
    }
    GameObject* walker = nullptr;
};

TEST_F(Movement, SpeedRisesFallsAndDashesAtAFixedRate)
{
    MovingObject* unit = Walker(Vec3(6, 0, 6), false);
    Frame();
    unit->SetBaseSpeedMultiplier(3.0f);
    unit->SetAccelerate(true);
    Frames(3);
    // Speed grows by 25 per second: three frames of 1/30 make 2.5.
    EXPECT_NEAR(unit->CurrentSpeed(), 25.0f * 3 / 30.0f, 1e-4f);
    Frames(30);
    // Unchecked, 33 frames would reach 27.5; the cap is the top speed of 5 times the multiplier of
    // 3.
    EXPECT_FLOAT_EQ(unit->CurrentSpeed(), 15.0f) << "capped at the top speed times the multiplier";
    unit->SetAccelerate(false);
    Frame();
    // Braking is steeper than speeding up, 35 per second, so one frame takes 15 down to about
    // 13.83.
    EXPECT_NEAR(unit->CurrentSpeed(), 15.0f - 35.0f / 30.0f, 1e-4f);
    Act(unit, ActionState::Dash);
    Frame();
    // The dash speed of 20 lies above the cap of 15, so it is set outright and not reached by
    // accelerating.
    EXPECT_FLOAT_EQ(unit->CurrentSpeed(), 20.0f) << "10 units in 0.5 seconds, whatever the multiplier";
    EXPECT_TRUE(unit->IsRunning());
}

TEST_F(Movement, PushesDecayAndCanBeRefused)
{
    MovingObject* unit = Walker(Vec3(6, 0, 6));
    Frame();
    unit->pushBack(Vec3(1, 0, 0), 8.0f);
    // The push is still on after four frames and over after five, so its end lies between 0.133
    // and 0.167 seconds.
    Frames(4); // 0.133 s
    EXPECT_TRUE(unit->IsPushed());
    unit->stopWalking();
    EXPECT_GT(unit->CurrentSpeed(), 0.0f) << "a pushed unit cannot be stopped";
    float x = unit->GetTransform()->Position().x;
    EXPECT_GT(x, 6.0f);
    Frame(); // 0.167 s
    EXPECT_FALSE(unit->IsPushed());
    Frame();
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().y, 0.0f);

    unit->canBePushed = false;
    unit->pushBack(Vec3(1, 0, 0), 8.0f);
    EXPECT_FALSE(unit->IsPushed());
}

TEST_F(Movement, ADeadUnitSlidesOutItsPush)
{
    MovingObject* unit = Walker(Vec3(6, 0, 6));
    Frame();
    unit->pushBack(Vec3(0, 0, 1), 8.0f);
    float start = unit->GetTransform()->Position().z;
    // The update is called directly with no frames between, so all movement comes from it. Ten
    // calls use the push up, and the eleventh must leave z unchanged.
    for (int i = 0; i < 10; ++i)
        unit->UpdateDeadUnit();
    float slid = unit->GetTransform()->Position().z;
    EXPECT_GT(slid, start);
    unit->UpdateDeadUnit();
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().z, slid) << "the push has decayed";
}

TEST_F(Movement, TheModelTurnsTowardsTheLookDirection)
{
    MovingObject* unit = Walker(Vec3(6, 0, 6), false);
    Frame();
    unit->setRunningDirection(Vec3(1, 0, 0));
    EXPECT_EQ(unit->CurrentWalkType(), MovingObject::WalkType::Direction);
    Frames(60);
    // Headings are measured from +z, so +x is 90 degrees. The model turns gradually, hence the 60
    // frames.
    EXPECT_NEAR(unit->CurrentWorldRotation(), 90.0f, 0.5f);
    unit->setRunningDirection(Vec3(0));
    EXPECT_EQ(unit->CurrentDirection(), Vec3(1, 0, 0)) << "a zero direction is ignored";
    // With the rotation blocked the model has to stay at 90 degrees, although the new direction
    // points to 180.
    unit->SetBlockRotation(true);
    unit->setRunningDirection(Vec3(0, 0, -1));
    Frames(30);
    EXPECT_NEAR(unit->CurrentWorldRotation(), 90.0f, 0.5f);
}

TEST_F(Movement, RunnersFollowASolvedPathAndStopAtItsEnd)
{
    MovingObject* unit = Walker(Vec3(2.1f, 0, 2.1f));
    Frame();
    Act(unit, ActionState::Run);
    unit->InitNewWalkTarget(Vec3(6.1f, 0, 3.7f));
    ASSERT_NE(unit->CurrentRequest(), nullptr);
    finder->workOnPaths();
    Frame();
    EXPECT_EQ(unit->CurrentRequest(), nullptr) << "collected and removed";
    EXPECT_EQ(finder->RequestCount(), 0u);
    ASSERT_GT(unit->CurrentPath().smoothedWaypoints.size(), 1u);
    EXPECT_EQ(unit->CurrentWalkType(), MovingObject::WalkType::Path);
    EXPECT_EQ(unit->CurPathIndex(), 1);
    EXPECT_TRUE(unit->Accelerate());

    LogCapture log;
    PathFrames(120);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no target"));
    EXPECT_EQ(unit->CurrentWalkType(), MovingObject::WalkType::None);
    Vec3 end = unit->GetTransform()->Position();
    // The target (6.1, 3.7) lies in cell (15, 9), whose middle is (6.2, 3.8); the unit ends near
    // that middle, give or take 0.3.
    EXPECT_NEAR(end.x, 6.2f, 0.3f);
    EXPECT_NEAR(end.z, 3.8f, 0.3f);
}

TEST_F(Movement, AStandingUnitStoresItsPathWithoutWalkingIt)
{
    MovingObject* unit = Walker(Vec3(2.1f, 0, 2.1f));
    Frame();
    // The unit was never set to Run, so the path is collected but the walk type stays None.
    unit->InitNewWalkTarget(Vec3(6.1f, 0, 3.7f));
    finder->workOnPaths();
    Frame();
    EXPECT_GT(unit->CurrentPath().smoothedWaypoints.size(), 1u);
    EXPECT_EQ(unit->CurrentWalkType(), MovingObject::WalkType::None);
}

TEST_F(Movement, PathsOutsideTheGridAreSkippedAndShortOnesMakeTheUnitWait)
{
    MovingObject* outside = Walker(Vec3(30, 0, 30));
    MovingObject* unit = Walker(Vec3(6.1f, 0, 6.1f));
    Frame();
    outside->InitNewWalkTarget(Vec3(6, 0, 6));
    EXPECT_EQ(outside->CurrentRequest(), nullptr);
    Act(unit, ActionState::Run);
    // The target is the unit's own position, so the path has at most one waypoint and there is
    // nowhere to walk.
    unit->InitNewWalkTarget(Vec3(6.1f, 0, 6.1f));
    finder->workOnPaths();
    Frame();
    EXPECT_LE(unit->CurrentPath().smoothedWaypoints.size(), 1u);
    EXPECT_NEAR(unit->WaitingTime(), 0.3f, 1e-5f);
    EXPECT_EQ(unit->CurrentWalkType(), MovingObject::WalkType::None);
}

TEST_F(Movement, FollowersAskAgainWhenTheirTargetMovesMoreThanOne)
{
    MovingObject* hunter = Walker(Vec3(2.1f, 0, 2.1f));
    MovingObject* prey = Walker(Vec3(8.1f, 0, 8.1f));
    auto* follow = hunter->GetGameObject()->AddComponent<FollowBehaviour>();
    // The follow part was added after spawning, so the holder is filled again before the attack
    // target is set.
    hunter->GetComponent<MonoHolder>()->Fill();
    Frame();
    hunter->InitNewAttackTarget(prey);
    EXPECT_TRUE(follow->followActive);
    EXPECT_EQ(hunter->Target(), prey);
    auto first = hunter->CurrentRequest();
    prey->GetTransform()->SetPosition(Vec3(8.1f, 0, 9.0f));
    Frame();
    EXPECT_EQ(hunter->CurrentRequest(), first) << "0.9 is not enough";
    // The distance is measured from where the prey stood when the path was asked: 9.2 - 8.1 = 1.1
    // is enough, though this last step was only 0.2.
    prey->GetTransform()->SetPosition(Vec3(8.1f, 0, 9.2f));
    Frame();
    EXPECT_NE(hunter->CurrentRequest(), first);
    EXPECT_EQ(finder->RequestCount(), 1u) << "the older request was withdrawn";
}

TEST_F(Movement, TheFreeTileConditionLeadsThroughRunnersAndAroundStanders)
{
    MovingObject* unit = Walker(Vec3(2.1f, 0, 2.1f));
    MovingObject* blocker = Walker(Vec3(4.1f, 0, 2.1f));
    MovingObject* prey = Walker(Vec3(8.1f, 0, 8.1f));
    Frame();
    Grid& g = grid.GetGrid();
    // The first two are the cells in which the blocker and the prey stand: 4.1 / 0.4 gives 10 and
    // 8.1 / 0.4 gives 20.
    Vec2 tile(10, 5), preyTile(20, 20), cliff(1, 1);
    g.BlockTile(tile, blocker);
    g.BlockTile(preyTile, prey);
    g.BlockTile(cliff, blocker);
    auto free = [&](const Vec2& p) { return g.IsFreeTile(p, unit); };

    EXPECT_FALSE(free(tile)) << "a standing blocker";
    Act(blocker, ActionState::Run);
    EXPECT_TRUE(free(tile)) << "a running blocker";
    EXPECT_TRUE(free(preyTile) == false) << "standing and not the target";
    unit->InitNewAttackTarget(prey);
    EXPECT_TRUE(free(preyTile)) << "the unit's own target never blocks";
    // This is a copy, so marking it leaves the grid alone. Its owner is running at this point, so
    // it is the permanent block that closes it.
    Tile perma = g.GetTileAt(cliff);
    perma.permaBlocked = true;
    EXPECT_FALSE(unit->tileIsFreeCondition(perma));

    // A collision on the way makes even a running blocker's tiles closed
    // until the wait ends.
    Act(unit, ActionState::Run);
    finder->workOnPaths();
    Frame();
    ASSERT_EQ(unit->CurrentWalkType(), MovingObject::WalkType::Path);
    ControllerHit hit;
    hit.collider = blocker->GetComponent<CharacterController>();
    unit->OnControllerHit(hit);
    EXPECT_EQ(unit->LastCollidedObj(), blocker);
    EXPECT_TRUE(unit->IsWaiting());
    EXPECT_EQ(unit->CurrentWalkType(), MovingObject::WalkType::None);
    EXPECT_FALSE(free(tile));
    // Ten frames, a third of a second, outlast the wait, which forgets the collision and opens the
    // tile again.
    Frames(10);
    EXPECT_EQ(unit->LastCollidedObj(), nullptr);
    EXPECT_TRUE(free(tile));
    EXPECT_NE(unit->CurrentRequest(), nullptr) << "the wait asked the path to the target again";
}

TEST_F(Movement, BlockedTilesFollowTheUnitsCell)
{
    MovingObject* unit = Walker(Vec3(6.1f, 0, 6.1f));
    Frame();
    units->BlockAllUnitPositions();
    ASSERT_EQ(BlockedBy(unit), 1);
    Tile before = grid.GetGrid().GetTileAt(Vec2(15, 15));
    // 6.3 / 0.4 = 15.75 is still cell 15, while 7.3 further down gives 18.25 and so cell 18.
    unit->GetTransform()->SetPosition(Vec3(6.3f, 0, 6.1f));
    Frame();
    EXPECT_EQ(grid.GetGrid().GetTileAt(Vec2(15, 15)).Owner(), unit) << "same cell, nothing touched";
    EXPECT_TRUE(before.blocked);
    unit->GetTransform()->SetPosition(Vec3(7.3f, 0, 6.1f));
    Frame();
    EXPECT_EQ(unit->GridPos(), Vec2(18, 15));
    // A count of one shows that the old cell was released when the new one was taken.
    EXPECT_EQ(BlockedBy(unit), 1);
    EXPECT_EQ(grid.GetGrid().GetTileAt(Vec2(18, 15)).Owner(), unit);
}

TEST_F(Movement, TheGridMovesWithTheHeroAndReblocksUnitsNearIt)
{
    GameObject& heroTemplate = Template("Hero", {.hero = true, .gridRadius = 0.1f});
    MovingObject* near = Walker(Vec3(8.1f, 0, 6.1f));
    MovingObject* far = Walker(Vec3(20.1f, 0, 6.1f));
    auto* hero = Spawn(heroTemplate, Vec3(6.1f, 0, 6.1f))->GetComponent<PlayerMovingObject>();
    Frame();
    EXPECT_EQ(grid.GridCenter(), Vec2(15, 15)) << "rebuilt around the hero at its start";
    EXPECT_EQ(BlockedBy(near), 1);
    // A step of 0.4 takes the hero from cell 15 to 16, and the grid's centre follows by one.
    hero->GetTransform()->SetPosition(Vec3(6.5f, 0, 6.1f));
    Frame();
    EXPECT_EQ(grid.GridCenter(), Vec2(16, 15));
    EXPECT_EQ(BlockedBy(near), 1);
    EXPECT_EQ(BlockedBy(hero), 1);
    EXPECT_EQ(far->GridPos(), Vec2(50, 15));
    units->BlockAllUnitPositions();
    EXPECT_EQ(BlockedBy(far), 0) << "outside the window";
    EXPECT_EQ(hero->currentFootstepSoundType, SoundType::Footstep_Concrete);
}

TEST_F(Movement, DashingUnitsPushWhatTheyTouch)
{
    MovingObject* dasher = Walker(Vec3(4, 0, 4));
    MovingObject* other = Walker(Vec3(5, 0, 4));
    Frame();
    Act(dasher, ActionState::Dash);
    // The contact is reported by hand, so the test does not depend on the dasher really reaching
    // the other unit.
    dasher->OnTriggerEnter(*other->GetComponent<CharacterController>());
    EXPECT_TRUE(other->IsPushed());
    EXPECT_FLOAT_EQ(other->PushSpeed(), MovingObject::dashPushBackPower);
    EXPECT_EQ(other->CurrentDirection(), Vec3(1, 0, 0));
    other->canBePushed = false;
    // Gives the first push time to run out; otherwise the check below would still see it and say
    // nothing about the refusal.
    Frames(10);
    dasher->OnTriggerStay(*other->GetComponent<CharacterController>(), 1.0f / 60.0f);
    EXPECT_FALSE(other->IsPushed());
}

} // namespace
} // namespace qg::test
