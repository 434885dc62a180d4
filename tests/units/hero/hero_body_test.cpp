/*
 * Drives the hero's body machine through whole world frames and checks which action it settles on,
 * which clip plays and whether the hero moves. The tests steer it from three sides: the combo
 * string stands for the combo machine, the life part brings hits and death, and updateControlDir
 * brings the stick. A changed input shows only after a frame has run, and some changes need two,
 * so the number of frames between a change and its check is part of what is tested.
 */
#include "core/state/state.h"
#include "engine/anim/clip_player.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/combat/damage_calculator.h"
#include "units/hero/player.h"
#include "units/hero/player_animated_object.h"
#include "units/hero/player_attackable.h"
#include "units/hero/player_behaviour.h"
#include "units/hero/player_moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qg
{
namespace
{

// A hero of root part, body machine, body, life and clips, without a level
// around it; the combo machine is a name the test sets.
class HeroBody : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::Reset();
        root = world->CreateObject("Player");
        GameObject* model = world->CreateObject("Model", &root->GetTransform());
        model->SetTag("Model");
        clips = model->AddComponent<ClipPlayer>();
        // The first entry spells out its pair type, which lets the bare braces after it convert to
        // the same type.
        for (auto [name, length] : {std::pair{"Dwarf_stand", 1.0f},
                                    {"Dwarf_run", 0.5f},
                                    {"Dwarf_hit", 0.4f},
                                    {"Dwarf_dash", 0.5f},
                                    {"Dwarf_death", 1.0f},
                                    {"Dwarf_attack1", 0.5f}})
            clips->AddClip(std::make_shared<AnimationClip>(name, length));
        root->AddComponent<InteractiveObject>();
        root->AddComponent<CharacterController>()->SetRadius(0.3f);
        moving = root->AddComponent<PlayerMovingObject>();
        moving->blockRotation = true;
        life = root->AddComponent<PlayerAttackable>();
        root->AddComponent<PlayerAnimatedObject>();
        body = root->AddComponent<PlayerBehaviour>();
        // Reads the member at each call, so a test changes what the body sees just by assigning
        // combo before the next frame.
        body->comboState = [this] { return combo; };
        // The part table is filled once the parts above are on the object and before Player is
        // added, as parts added one by one are not in it until it reads them again.
        MonoHolder::Of(*root)->Fill();
        hero = root->AddComponent<Player>();
        // One frame lets the machine enter its first state; the tests start from Idle.
        Frame();
    }
    void TearDown() override
    {
        // The world goes before the clock is reset, so its parts are destroyed while the time they
        // ran on still stands.
        world.reset();
        Time::Reset();
    }
    void Frame(float seconds = 1.0f / 30.0f) { world->Step(seconds); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    ActionState Action() const { return hero->CurrentState(); }
    Vec3 Position() const { return root->GetTransform().Position(); }

    std::unique_ptr<World> world = std::make_unique<World>();
    GameObject* root = nullptr;
    ClipPlayer* clips = nullptr;
    PlayerMovingObject* moving = nullptr;
    PlayerAttackable* life = nullptr;
    PlayerBehaviour* body = nullptr;
    Player* hero = nullptr;
    std::string combo = "stand";
};

TEST_F(HeroBody, StartsIdleWithLoopedStandAndRunClips)
{
    EXPECT_EQ(Action(), ActionState::Idle);
    ASSERT_NE(body->CurrentState(), nullptr);
    EXPECT_EQ(body->CurrentState()->Name(), "Idle");
    EXPECT_TRUE(clips->IsPlaying("Dwarf_stand"));
    EXPECT_EQ(clips->GetState("Dwarf_stand")->GetWrapMode(), WrapMode::Loop);
    EXPECT_EQ(clips->GetState("Dwarf_run")->GetWrapMode(), WrapMode::Loop);
}

// One hero runs through the whole table, so each row starts from the action the row before it
// left. That is why dash appears twice with different results: from Idle it gives Dash, but
// straight after attack1 the body stays in Attack until stand brings it back to Idle.
TEST_F(HeroBody, TheActionFollowsTheComboMachine)
{
    // combo state, the body's action after one frame
    const std::pair<const char*, ActionState> steps[] = {
        {"attack1", ActionState::Attack},
        {"combo_1A", ActionState::Attack},
        {"stand", ActionState::Idle},
        {"dash", ActionState::Dash},
        {"attack1", ActionState::Attack},
        {"dash", ActionState::Attack},
        {"stand", ActionState::Idle},
        // Idle to Attack comes before Idle to Cast: a cast shows as Attack.
        {"cast", ActionState::Attack},
        {"stand", ActionState::Idle},
    };
    for (auto [state, action] : steps)
    {
        SCOPED_TRACE(state);
        combo = state;
        Frame();
        EXPECT_EQ(Action(), action);
    }
    EXPECT_TRUE(clips->IsPlaying("Dwarf_stand"));
}

TEST_F(HeroBody, DyingDuringADashWaitsForTheDashToEnd)
{
    combo = "dash";
    Frame();
    ASSERT_EQ(Action(), ActionState::Dash);
    EXPECT_TRUE(clips->IsPlaying("Dwarf_dash"));
    life->SetLife(0.0f);
    // Three frames with no life left show that the delay comes from the dash itself and not from a
    // late reaction to the death.
    Frames(3);
    EXPECT_EQ(Action(), ActionState::Dash) << "no bridge from Dash to Dead";
    combo = "stand";
    // Leaving Dash and entering Dead take a frame each: after this one the body is in neither, and
    // the next one reaches Dead.
    Frame();
    EXPECT_NE(Action(), ActionState::Dash);
    EXPECT_NE(Action(), ActionState::Dead);
    Frame();
    EXPECT_EQ(Action(), ActionState::Dead);
    EXPECT_TRUE(life->IsDead());
    EXPECT_TRUE(clips->IsPlaying("Dwarf_death"));

    // Nothing moves the dead hero any more.
    Vec3 before = Position();
    // Steering and an attack are both offered at once; a body that still listened to either would
    // move or change its action within the ten frames.
    hero->updateControlDir(Vec2(0.0f, 1.0f));
    combo = "attack1";
    Frames(10);
    EXPECT_EQ(Action(), ActionState::Dead);
    EXPECT_EQ(Position(), before);
}

TEST_F(HeroBody, AHitStaggersTheHeroUntilItsHitTimeIsOver)
{
    // The hit names no source and carries a default report, so only the stagger is under test, not
    // the damage.
    life->hit(nullptr, DamageReport{}, true);
    ASSERT_TRUE(life->IsHit());
    Frame();
    EXPECT_EQ(Action(), ActionState::Hit);
    combo = "attack1";
    Frame();
    EXPECT_EQ(Action(), ActionState::Hit) << "Hit only returns to Idle";
    // The attack is withdrawn before the hit time ends; left in place, it could draw the body out
    // of Idle again and blur the last check.
    combo = "stand";
    while (life->IsHit())
        Frame();
    // The hit time is over when the loop ends, but the body may not have acted on it yet, so it
    // gets one more frame to return to Idle.
    Frame();
    EXPECT_EQ(Action(), ActionState::Idle);
}

TEST_F(HeroBody, SteeringWalksTheHeroOnlyWhileItHasControl)
{
    hero->updateControlDir(Vec2(0.0f, 1.0f));
    // Fifteen frames of 1/30 s make half a second of walking, in which the hero has to cover more
    // than 0.5 units along z.
    Frames(15);
    EXPECT_EQ(Action(), ActionState::Run);
    EXPECT_TRUE(clips->IsPlaying("Dwarf_run"));
    EXPECT_GT(Position().z, 0.5f);

    // Releasing the stick keeps the look direction.
    hero->updateControlDir(Vec2(0.0f));
    Frames(15);
    EXPECT_EQ(Action(), ActionState::Idle);
    EXPECT_EQ(hero->CurrentWalkDir(), Vec3(0.0f));
    EXPECT_EQ(hero->CurrentLookDir(), Vec3(0, 0, 1));

    // No walking while attacking or after a win.
    for (bool won : {false, true})
    {
        SCOPED_TRACE(won);
        // Each round blocks walking in one way only: the first attacks with control enabled, the
        // second stands idle with control disabled.
        combo = won ? "stand" : "attack1";
        hero->SetControlEnabled(!won);
        hero->updateControlDir(Vec2(1.0f, 0.0f));
        // The position is taken after one frame with the block in place, so movement still left
        // from the change does not count.
        Frame();
        Vec3 before = Position();
        Frames(10);
        EXPECT_EQ(Position(), before);
        EXPECT_FALSE(moving->Accelerate());
        hero->updateControlDir(Vec2(0.0f));
        combo = "stand";
        hero->SetControlEnabled(true);
        // Lets the body settle back into Idle with the stick released, so the second round does
        // not inherit the attack of the first.
        Frames(10);
    }
}

TEST_F(HeroBody, WhileCastingSteeringTurnsWithoutWalking)
{
    combo = "cast";
    // The cast has to be under way before the stick moves; otherwise the hero could take a step
    // first and the position check would fail.
    Frame();
    hero->updateControlDir(Vec2(1.0f, 0.0f));
    Vec3 before = Position();
    Frames(5);
    EXPECT_EQ(Action(), ActionState::Attack);
    // The stick's x becomes world x and its y becomes world z, so (1, 0) looks along (1, 0, 0).
    EXPECT_EQ(moving->LookDirection(), Vec3(1, 0, 0));
    EXPECT_EQ(Position(), before);
}

} // namespace
} // namespace qg
