/*
 * Drives a unit's animation part and the clip event receivers on its model. The fixture builds a
 * root object with a tagged model child that holds the clips, then fills the part table and starts
 * the animation part. Tests look clips up by short name and read back speed, time and length, or
 * send the model the messages that clip events would send. Clip speeds depend on the attack speed
 * and on the moving part's dash values, so several tests change those and apply them again.
 */
#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/components/light.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/weapon_trail.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/hero/player_animated_object.h"
#include "units/movement/animation_handler.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qg
{
namespace
{

// Clip name with its owner prefix, and its length in seconds at speed 1.
struct ClipSpec
{
    const char* name;
    float length;
};

// A unit with a model of named clips and its animation part, started.
class AnimatedUnit : public ::testing::Test
{
protected:
    // The clock is global, so it is reset on both sides of a test to keep one test's time out of
    // the next.
    void SetUp() override { Time::Reset(); }
    void TearDown() override
    {
        // The world goes first, so its objects are destroyed before the clock they ran on is
        // reset.
        world.reset();
        Time::Reset();
    }

    // Builds the unit in dependency order: the clips and the dash time are in place and the part
    // table is filled before the animation part awakes and starts. The returned reference belongs
    // to the world and dies with it in TearDown.
    template <class T = AnimatedObject> T& Make(const std::vector<ClipSpec>& clips)
    {
        root = world->CreateObject("Hero");
        model = world->CreateObject("Model", &root->GetTransform());
        model->SetTag("Model");
        ClipPlayer* player = model->AddComponent<ClipPlayer>();
        for (const ClipSpec& c : clips)
            player->AddClip(std::make_shared<AnimationClip>(c.name, c.length));
        root->AddComponent<InteractiveObject>();
        moving = root->AddComponent<MovingObject>();
        // Half a second makes a one-second dash clip run at speed 2 once the part has started.
        moving->dashTime = 0.5f;
        T* anim = root->AddComponent<T>();
        MonoHolder::Of(*root)->Fill();
        anim->AwakeUnit();
        anim->StartUnit();
        return *anim;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    MovingObject* moving = nullptr;
};

TEST_F(AnimatedUnit, ClipsAnswerToTheTextAfterTheirFirstUnderscore)
{
    // The names cover the lookup's edges: a name without an underscore gets no key, while
    // "Dwarf_attack_heavy_2" loses just "Dwarf_" and answers to "attack_heavy_2".
    AnimatedObject& anim = Make({{"Dwarf_stand", 1},
                                 {"noprefix", 1},
                                 {"Dwarf_attack_heavy_2", 0.8f},
                                 {"Dwarf_Attack", 1},
                                 {"Dwarf_combo_1A", 1},
                                 {"Dwarf_attackMelee", 1}});
    EXPECT_NE(anim.GetAni("stand"), nullptr);
    EXPECT_EQ(anim.GetAni("stand")->Name(), "Dwarf_stand");
    EXPECT_TRUE(anim.AniExists("combo_1A"));
    for (const char* unreachable : {"noprefix", "Dwarf_stand", "", "jump"})
    {
        SCOPED_TRACE(unreachable);
        EXPECT_EQ(anim.GetAni(unreachable), nullptr);
        EXPECT_FLOAT_EQ(anim.GetLength(unreachable), 0.0f);
    }
    EXPECT_FLOAT_EQ(anim.GetLength("attack_heavy_2"), 0.8f);
    // Case-sensitive, in the model's order, underscores after the prefix kept.
    EXPECT_EQ(anim.AttackClips(), (std::vector<std::string>{"attack_heavy_2", "attackMelee"}));
    // Lookup finds the capitalised clip, though the attack list above leaves it out because its
    // key does not begin with lower-case "attack".
    EXPECT_TRUE(anim.AniExists("Attack"));
}

TEST_F(AnimatedUnit, AMissingClipWarnsAndPlaysNothing)
{
    AnimatedObject& anim = Make({{"Dwarf_stand", 1}});
    LogCapture log;
    anim.Play("jump");
    anim.CrossFade("jump", 0.2f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unit Hero has no animation 'jump'"));
    // Neither request may start anything, so the unit is still idle before the valid clip is
    // played.
    EXPECT_FALSE(anim.IsPlaying());
    anim.Play("stand");
    EXPECT_TRUE(anim.IsPlaying());
    anim.Pause();
    EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(AnimatedUnit, AttackSpeedScalesTheAttackClipsAndKeepsTheDashToOneDash)
{
    AnimatedObject& anim =
        Make({{"U_run", 1}, {"U_attackMelee", 1}, {"U_attackRange", 2}, {"U_dash", 1}, {"U_hit", 1}});
    EXPECT_FLOAT_EQ(anim.GetAni("dash")->Speed(), 2.0f);
    anim.SetAttackAnimationSpeed(1.5f);
    // No attack has been shown yet, so the current one is the first in the list, attackMelee: 1 s
    // / 1.5 = 0.6667 s.
    EXPECT_NEAR(anim.CurrentAttackingClipLength(), 0.6667f, 1e-4f);
    EXPECT_FLOAT_EQ(anim.GetAni("attackRange")->Speed(), 1.5f);
    EXPECT_FLOAT_EQ(anim.GetAni("hit")->Speed(), 1.0f);
    // A speed that fits no dash, so the next check passes only if setting the attack speed works
    // the dash out again: 1 / (0.5 * 2) = 1.
    anim.GetAni("dash")->SetSpeed(7.0f);
    moving->dashTimeMultiplier = 2.0f;
    anim.SetAttackAnimationSpeed(1.0f);
    EXPECT_FLOAT_EQ(anim.GetAni("dash")->Speed(), 1.0f);

    anim.showAttackAni("attackRange");
    // Showing a clip by name also moves the current index, so the length read next is
    // attackRange's 2 s at attack speed 1.
    EXPECT_EQ(anim.CurAttackIndex(), 1);
    EXPECT_FLOAT_EQ(anim.CurrentAttackingClipLength(), 2.0f);
    anim.SetMovementAnimationSpeed(0.5f);
    EXPECT_FLOAT_EQ(anim.GetAni("run")->Speed(), 0.5f);
}

TEST_F(AnimatedUnit, TheMovingPartTimesThePrefixedDashClipToOneOverTheDashTime)
{
    AnimatedObject& anim = Make({{"Dwarf_stand", 1}, {"Dwarf_dash", 3}});
    moving->AwakeUnit();
    // Awaking fits the whole clip into the dash: 3 s / 0.5 s = 6. The call below uses the dash
    // time alone: 1 / 0.5 = 2, whatever the clip's length.
    EXPECT_FLOAT_EQ(anim.GetAni("dash")->Speed(), 6.0f);
    moving->actDashSpeed();
    EXPECT_FLOAT_EQ(anim.GetAni("dash")->Speed(), 2.0f);
    EXPECT_FLOAT_EQ(anim.GetAni("stand")->Speed(), 1.0f);
}

TEST_F(AnimatedUnit, AUnitWithoutAttackClipsNeverStartsOne)
{
    AnimatedObject& anim = Make({{"U_stand", 1}});
    // With an empty attack list there is no index to pick, so the call has to return without
    // playing, and the current length reads 0 instead of indexing the list.
    anim.showRandomAttackAni();
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_FLOAT_EQ(anim.CurrentAttackingClipLength(), 0.0f);
}

TEST_F(AnimatedUnit, PlayingBackwardsStartsAtTheEnd)
{
    AnimatedObject& anim = Make({{"Button_open", 2}});
    anim.PlayBackwards("open");
    EXPECT_FLOAT_EQ(anim.GetAni("open")->Speed(), -1.0f);
    EXPECT_FLOAT_EQ(anim.GetAni("open")->Time(), 2.0f);
    // Completion is judged by how near the clip's time is to its end, so a clip set to run
    // backwards reads as complete before it has moved.
    EXPECT_TRUE(anim.IsAnimationComplete("open", 0.01f));
}

TEST_F(AnimatedUnit, TheHerosStrikeClipsFollowTheAttackSpeed)
{
    PlayerAnimatedObject& anim = Make<PlayerAnimatedObject>({{"Dwarf_stand", 1},
                                                             {"Dwarf_attack1", 0.5f},
                                                             {"Dwarf_combo_1A", 0.5f},
                                                             {"Dwarf_comboGroundSmash", 0.9f},
                                                             {"Dwarf_combo_2B", 0.8f},
                                                             {"Dwarf_combo_2C", 0.7f},
                                                             {"Dwarf_rageMode", 1}});
    // Some accessors are named differently from the clips they return: Combo_2A reads
    // comboGroundSmash and Wrathrush reads rageMode. A clip the model lacks gives null.
    EXPECT_EQ(anim.Combo_2A(), anim.GetAni("comboGroundSmash"));
    EXPECT_EQ(anim.Wrathrush(), anim.GetAni("rageMode"));
    EXPECT_EQ(anim.Combo_3B(), nullptr);
    anim.SetAttackAnimationSpeed(1.25f);
    for (const char* name : {"attack1", "combo_1A", "comboGroundSmash", "combo_2B"})
        EXPECT_FLOAT_EQ(anim.GetAni(name)->Speed(), 1.25f) << name;
    // combo_2C is left out of the scaling and stays at speed 1, unlike the other strike clips.
    EXPECT_FLOAT_EQ(anim.Combo_2C()->Speed(), 1.0f);
}

// The receivers on the model, reached by the names of clip events.
TEST_F(AnimatedUnit, StrikeAndTrailEventsFilterByTheRunningComboState)
{
    Make({{"Dwarf_attack1", 0.5f}});
    GameObject* tip = world->CreateObject("Tip", &model->GetTransform());
    WeaponTrail* trail = tip->AddComponent<WeaponTrail>();
    auto* handler = model->AddComponent<PlayerAnimationHandler>();
    // The handler finds the trail as it is added, with no frame run in between, so the tip and its
    // trail have to exist before it.
    ASSERT_EQ(handler->trail.Get(), trail);
    EXPECT_EQ(handler->monoholder, MonoHolder::Of(*root));
    int strikes = 0;
    std::string combo = "combo_1A";
    // Both callbacks capture locals by reference, so events may be sent only while this test body
    // runs. Changing combo would change the state the handler sees.
    handler->strike = [&] { ++strikes; };
    handler->curComboState = [&] { return combo; };

    // An event with no argument strikes in any state; one with an argument strikes if it names the
    // running state, here combo_1A, so attack1 is dropped.
    const std::pair<const char*, bool> attacks[] = {{"", true}, {"combo_1A", true}, {"attack1", false}};
    for (auto [argument, strikes1] : attacks)
    {
        SCOPED_TRACE(argument);
        strikes = 0;
        model->SendMessage("attackAnimationHandler", argument);
        EXPECT_EQ(strikes, strikes1 ? 1 : 0);
    }
    // The trail starts for events of other states only.
    model->SendMessage("startTrailHandler", "combo_1A");
    EXPECT_FALSE(trail->Emitting());
    model->SendMessage("startTrailHandler", "attack1");
    EXPECT_TRUE(trail->Emitting());
    // Starting lengthens the trail to 0.6 s, and ending cuts it to 0.3 s as well as stopping
    // emission.
    EXPECT_FLOAT_EQ(trail->DesiredTime(), 0.6f);
    model->SendMessage("endTrailHandler", "");
    EXPECT_FALSE(trail->Emitting());
    EXPECT_FLOAT_EQ(trail->DesiredTime(), 0.3f);

    // Blocking wins over the filter: the empty argument sent below would otherwise strike.
    handler->blockHandler = true;
    strikes = 0;
    model->SendMessage("attackAnimationHandler", "");
    model->SendMessage("startTrailHandler", "");
    EXPECT_EQ(strikes, 0);
    EXPECT_FALSE(trail->Emitting());
}

TEST_F(AnimatedUnit, AMuzzleFlashLastsAFifthOfASecondOfGameTime)
{
    Make({{"Rifle_attackRange", 1}});
    GameObject* muzzle = world->CreateObject("Muzzle", &model->GetTransform());
    auto* particles = muzzle->AddComponent<ParticleSystem>();
    auto* light = muzzle->AddComponent<Light>();
    // Switched off first, so that finding it on later proves the shot did it.
    light->SetEnabled(false);
    auto* handler = model->AddComponent<RiflemanAnimationHandler>();
    ASSERT_EQ(handler->system, particles);
    ASSERT_EQ(handler->myLight, light);
    model->SendMessage("ShotEffect", "");
    EXPECT_TRUE(light->Enabled());
    EXPECT_TRUE(particles->IsEmitting());
    world->Step(0.15f);
    // At 0.15 s the flash is still running. If this second shot restarted the timer, just 0.1 s
    // would have passed at the checks; counted from the first shot it is 0.25 s, beyond the 0.2 s
    // limit.
    model->SendMessage("ShotEffect", ""); // the timer goes on
    world->Step(0.1f);
    EXPECT_FALSE(handler->ShotEffectStarted());
    EXPECT_FALSE(light->Enabled());
    EXPECT_FALSE(particles->emissionEnabled);
}

TEST_F(AnimatedUnit, MageParticlesAndFallingRocksFollowTheirEvents)
{
    Make({{"Mage_attackRange", 1}});
    GameObject* staff = world->CreateObject("Staff", &model->GetTransform());
    auto* particles = staff->AddComponent<ParticleSystem>();
    auto* mage = model->AddComponent<MageAnimationHandler>();
    // The mage's particles are assigned by hand here, while the rifleman test expects its handler
    // to find its own.
    mage->emiter = particles;
    model->SendMessage("StartParticleSystem", "");
    EXPECT_TRUE(particles->IsEmitting());
    model->SendMessage("StopParticleSystem", "");
    EXPECT_FALSE(particles->IsEmitting());

    GameObject* rocks = world->CreateObject("Rocks");
    auto* fall = rocks->AddComponent<CastedRocksAnimationHandler>();
    int landed = 0;
    fall->OnHitGround.Add([&] { ++landed; });
    rocks->SendMessage("HandleHitGround", "");
    fall->blockHandler = true;
    rocks->SendMessage("HandleHitGround", "");
    // The first message reaches the listener; the second comes after blocking and must not count.
    EXPECT_EQ(landed, 1);
}

} // namespace
} // namespace qg
