/*
 * Checks how ClipPlayer starts, stops, pauses and blends clips, and how it writes their curves to
 * child objects and component fields. The tests add clips through the fixture, step frames of 0.1
 * s and read times and weights back from the clip states. Later tests look at the animated
 * transforms, at a copied model, at a disabled player and at a field reached through the component
 * registry.
 */
#include "anim_fixture.h"

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"

namespace qg::test
{

using PlaybackTest = AnimTest;

TEST_F(PlaybackTest, PlayStopsTheOthersAndKeepsTheListOrder)
{
    Clip("Bandit_stand", 1.0f, WrapMode::Loop);
    Clip("Bandit_run", 1.0f, WrapMode::Loop);
    Clip("Bandit_attackMelee", 1.0f);
    ASSERT_EQ(player->Clips().size(), 3u);
    EXPECT_EQ(player->Clips()[2].Name(), "Bandit_attackMelee");

    EXPECT_TRUE(player->Play("Bandit_stand"));
    Frames(2);
    EXPECT_TRUE(player->Play("Bandit_run"));
    EXPECT_FALSE(player->IsPlaying("Bandit_stand"));
    EXPECT_TRUE(player->IsPlaying("Bandit_run"));
    // A clip stopped by another's Play goes back to 0 and does not keep the 0.2 it had reached.
    EXPECT_FLOAT_EQ(State("Bandit_stand").Time(), 0.0f);
    // An unknown name returns false and leaves the running clip alone.
    EXPECT_FALSE(player->Play("Bandit_fly"));
    EXPECT_TRUE(player->IsPlaying());

    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(PlaybackTest, AOnceClipHoldsNormalisedTimeOneAfterItEnds)
{
    // The length is no multiple of the frame: three frames reach 0.3 with the clip still playing,
    // and the fourth would reach 0.4 and is held at the end.
    Clip("death", 0.35f);
    player->Play("death");
    Frames(3);
    EXPECT_TRUE(player->IsPlaying("death"));
    EXPECT_NEAR(State("death").NormalizedTime(), 0.3f / 0.35f, 1e-5f);
    Frames(1);
    EXPECT_FALSE(player->IsPlaying("death"));
    EXPECT_FLOAT_EQ(State("death").NormalizedTime(), 1.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(State("death").NormalizedTime(), 1.0f);

    // Played again it starts over.
    player->Play("death");
    Frames(1);
    EXPECT_NEAR(State("death").Time(), 0.1f, 1e-5f);
}

TEST_F(PlaybackTest, WrapModesSpeedAndTimeSettings)
{
    Clip("run", 1.0f, WrapMode::Loop);
    Clip("hold", 0.5f, WrapMode::ClampForever);
    player->Play("run");
    State("run").SetSpeed(2.5f);
    Frames(5); // 1.25 s of clip
    EXPECT_NEAR(State("run").Time(), 0.25f, 1e-4f);
    EXPECT_TRUE(player->IsPlaying("run"));

    State("run").SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(State("run").Time(), 0.5f);
    EXPECT_FLOAT_EQ(State("run").Length(), 1.0f);

    player->Play("hold");
    // One second of a 0.5 s clip. With ClampForever the time is not cut off at the length, so the
    // normalised time passes 1 and the clip still counts as playing.
    Frames(10);
    EXPECT_TRUE(player->IsPlaying("hold"));
    EXPECT_GT(State("hold").NormalizedTime(), 1.0f);

    // Setting the wrap mode on the state changes only this player's playback.
    State("run").SetWrapMode(WrapMode::Once);
    EXPECT_EQ(State("run").Clip().wrapMode, WrapMode::Loop);
}

TEST_F(PlaybackTest, BackwardsPlaybackRunsFromTheEndToTheStart)
{
    Clip("press", 1.0f);
    ClipState& press = State("press");
    press.SetSpeed(-1.0f);
    // Set before Play, which keeps it: four frames at speed -1 then lead from 1.0 to 0.6.
    press.SetTime(press.Length());
    player->Play("press");
    Frames(4);
    EXPECT_NEAR(press.Time(), 0.6f, 1e-5f);
    // Ten more frames would lead below 0; the clip ends there and holds 0.
    Frames(10);
    EXPECT_FALSE(player->IsPlaying("press"));
    EXPECT_FLOAT_EQ(press.NormalizedTime(), 0.0f);
}

TEST_F(PlaybackTest, PauseKeepsTimesLoopsGoOnAndOtherClipsStartOver)
{
    Clip("run", 1.0f, WrapMode::Loop);
    Clip("attack", 1.0f);
    player->Play("run");
    Frames(3);
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    Frames(3);
    EXPECT_NEAR(State("run").Time(), 0.3f, 1e-5f);
    // The loop goes on from its paused 0.3, so one frame later it stands at 0.4.
    player->CrossFade("run", 0.2f);
    Frames(1);
    EXPECT_NEAR(State("run").Time(), 0.4f, 1e-5f);

    player->Play("attack");
    Frames(3);
    player->Pause();
    EXPECT_NEAR(State("attack").Time(), 0.3f, 1e-5f);
    // A clip that does not loop starts over after a pause, where the loop above kept its place.
    player->Play("attack");
    EXPECT_FLOAT_EQ(State("attack").Time(), 0.0f);
    // Moves the clip off 0 first, so that the 0 read after the fade call proves a restart.
    Frames(1);
    player->CrossFade("attack", 0.15f); // while playing
    EXPECT_FLOAT_EQ(State("attack").Time(), 0.0f);
}

TEST_F(PlaybackTest, CrossFadeWeightsMoveLinearlyOverTheFade)
{
    Clip("stand", 1.0f, WrapMode::Loop);
    Clip("run", 1.0f, WrapMode::Loop);
    player->Play("stand");
    Frames(1);
    player->CrossFade("run", 0.4f);
    EXPECT_FLOAT_EQ(State("run").Weight(), 0.0f);
    // A frame of 0.1 s is a quarter of the 0.4 s fade. In each step the two weights add up to 1.
    const float expectedRun[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (float run : expectedRun)
    {
        Frames(1);
        EXPECT_NEAR(State("run").Weight(), run, 1e-5f);
        EXPECT_NEAR(State("stand").Weight(), 1.0f - run, 1e-5f);
    }
    // Once its weight has reached 0 the old clip is stopped, not left running unheard.
    EXPECT_FALSE(player->IsPlaying("stand"));
    EXPECT_TRUE(player->IsPlaying("run"));
    // The new clip's time runs from the start of the fade, not from its end.
    EXPECT_NEAR(State("run").Time(), 0.4f, 1e-5f);
}

TEST_F(PlaybackTest, KeyframesMoveNamedChildrenAndBlendDuringAFade)
{
    GameObject* arm = world->CreateObject("Arm", &model->GetTransform());
    world->CreateObject("WeaponFX", &arm->GetTransform());
    auto raise = Clip("raise", 1.0f);
    // Position keys follow the child's name, then rotation keys. An empty list leaves that part of
    // the child's transform as it is.
    raise->transformCurves.push_back({"Arm", {{0.0f, Vec3(0, 0, 0)}, {1.0f, Vec3(0, 2, 0)}}, {}, {}});
    auto lower = Clip("lower", 1.0f);
    // Two equal position keys hold the arm at -2, and the single rotation key applies at every
    // time of the clip.
    lower->transformCurves.push_back(
        {"Arm", {{0.0f, Vec3(0, -2, 0)}, {1.0f, Vec3(0, -2, 0)}}, {{0.0f, YawRotation(90.0f)}}, {}});

    player->Play("raise");
    Frames(5);
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 1.0f, 1e-5f);
    EXPECT_EQ(arm->GetTransform().LocalRotation(), Quat(1, 0, 0, 0)); // no rotation keys

    player->CrossFade("lower", 0.2f);
    Frames(1); // half way: raise at 0.6 s gives 1.2, lower gives -2
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, (1.2f - 2.0f) / 2.0f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, -2.0f, 1e-4f);
    EXPECT_NEAR(YawOf(arm->GetTransform().LocalRotation() * Vec3(0, 0, 1)), 90.0f, 1e-3f);

    // The search goes below the direct children: this one sits under Arm and is found by its bare
    // name as well as by its path.
    Transform* bone = player->FindBone("WeaponFX");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->Parent(), &arm->GetTransform());
    EXPECT_EQ(player->FindBone("Arm/WeaponFX"), bone);
    EXPECT_EQ(player->FindBone("Tail"), nullptr);
}

TEST_F(PlaybackTest, APlayerCopiedWithItsModelAnimatesTheCopy)
{
    GameObject* arm = world->CreateObject("Arm", &model->GetTransform());
    auto wave = Clip("wave", 1.0f);
    wave->transformCurves.push_back({"Arm", {{0.0f, Vec3(0, 0, 0)}, {1.0f, Vec3(1, 0, 0)}}, {}, {}});
    player->Play("wave");
    Frames(2);
    // Copied while the original is in mid-clip. The copy starts its own playback at 0 and reaches
    // 0.3 in three frames, while the original goes on from 0.2 to 0.5, so neither drives the
    // other's arm.
    GameObject* copy = world->Instantiate(*model);
    auto* copyPlayer = copy->GetComponent<ClipPlayer>();
    ASSERT_NE(copyPlayer, nullptr);
    ASSERT_EQ(copyPlayer->Clips().size(), 1u);
    copyPlayer->Play("wave");
    Frames(3);
    EXPECT_NEAR(copy->GetTransform().Find("Arm")->LocalPosition().x, 0.3f, 1e-4f);
    EXPECT_NEAR(arm->GetTransform().LocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(PlaybackTest, ASwitchedOffPlayerStandsStill)
{
    Clip("run", 1.0f, WrapMode::Loop);
    player->Play("run");
    player->SetEnabled(false);
    Frames(3);
    EXPECT_FLOAT_EQ(State("run").Time(), 0.0f);
    // The Play made earlier still holds: the clip runs from 0 without being started again.
    player->SetEnabled(true);
    Frames(3);
    EXPECT_NEAR(State("run").Time(), 0.3f, 1e-5f);
}

} // namespace qg::test

namespace qg::test
{

namespace
{
// A part with one field for a curve to write. It starts at 1, so a lower value must come from the
// clip.
class TextFader : public Component
{
public:
    QG_COMPONENT(TextFader)
    float fadeVal = 1.0f;
};
} // namespace

TEST_F(PlaybackTest, FloatTracksSetRegisteredComponentProperties)
{
    // The curve names its component and field by text, so both must be registered before the clip
    // plays. The registry is shared by the whole program, which is why the test takes the entry
    // out again at its end.
    ComponentRegistry::Instance().Register<TextFader>("TextFader").Field("fadeVal", &TextFader::fadeVal);
    GameObject* label = world->CreateObject("Label", &model->GetTransform());
    auto* fader = label->AddComponent<TextFader>();
    auto fadeIn = Clip("Text_FadeIn", 0.4f);
    fadeIn->floatCurves.push_back({"Label", "TextFader", "fadeVal", {{0.0f, 0.0f}, {0.4f, 1.0f}}});
    player->Play("Text_FadeIn");
    // One frame is a quarter of the 0.4 s between the keys 0 and 1, hence 0.25.
    Frames(1);
    EXPECT_NEAR(fader->fadeVal, 0.25f, 1e-5f);
    // Runs past the end, after which the field keeps the value of the last key.
    Frames(5);
    EXPECT_FLOAT_EQ(fader->fadeVal, 1.0f);

    LogCapture capture;
    auto broken = Clip("broken", 0.4f);
    // The component name does not exist here, and the next curve names a missing child. Each gives
    // a warning, playback goes on, and the fader keeps its 1 instead of taking 0.5.
    broken->floatCurves.push_back({"Label", "Missing", "fadeVal", {{0.0f, 0.5f}}});
    broken->transformCurves.push_back({"Nowhere", {{0.0f, Vec3(1.0f)}}, {}, {}});
    player->Play("broken");
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "animates missing component Missing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "animates missing child Nowhere"));
    EXPECT_FLOAT_EQ(fader->fadeVal, 1.0f);
    ComponentRegistry::Instance().Unregister("TextFader");
}

} // namespace qg::test
