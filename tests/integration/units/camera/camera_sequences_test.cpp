/*
 * Drives the rig's sequences one at a time in a small world and checks their timing, the cutscene
 * flag, time scale, fader and finish events. SetUp counts the finish events and notes how many
 * handlers the fader has at rest. Many checks come in pairs just before and just after a moment,
 * which pins a duration without asking for an exact frame. Handler counts at the end show that a
 * sequence has unhooked itself.
 */
#include "game/game_services.h"
#include "support/test_scope.h"
#include "units/camera_rig_fixture.h"

#include "levels/cutscenes/act_iv_cutscenes.h"
#include "levels/cutscenes/cutscene_chest.h"

#include <memory>

namespace qg::test
{
namespace
{

// A cutscene that plays until it is stopped.
class OpenCutscene : public Cutscene
{
public:
    QG_COMPONENT(OpenCutscene)
    void Play() override
    {
        // The base call does the real start; the counter beside it lets tests tell a cutscene that
        // was requested from one that began.
        Cutscene::Play();
        ++plays;
    }
    int plays = 0;
};

class CameraSequences : public CameraRig
{
protected:
    // The order matters: services come before the rig is set up, and the handlers are counted
    // after start, so that the resting number includes those present from the beginning.
    void SetUp() override
    {
        // The rig finds the level's cutscenes through the services the game
        // context hands out.
        ProvideGameServices(scope.game);
        CameraRig::SetUp();
        start();
        rig->FinishedCutscene.Add([this] { ++finished; });
        rig->FinishedChestSequence.Add([this] { ++chestFinished; });
        fadeHandlers = fader->OnFinished.Count();
    }
    OpenCutscene* makeCutscene() { return world.CreateObject("Cutscene")->AddComponent<OpenCutscene>(); }

    TestScope scope{world};
    int finished = 0;
    int chestFinished = 0;
    size_t fadeHandlers = 0;
};

TEST_F(CameraSequences, IntroZoomsOutUnderTheFadeAndHandsOverControl)
{
    rig->CutsceneIntro();
    EXPECT_TRUE(rig->IsInCutScene());
    EXPECT_FLOAT_EQ(distanceZ(), -5.0f);
    EXPECT_FLOAT_EQ(rig->ZoomDamp(), 2.0f);
    EXPECT_FLOAT_EQ(fader->alphaValue, 1.0f);
    EXPECT_FLOAT_EQ(fader->targetValue, 0.0f);
    // The intro ends between 1.5 s and 1.7 s. The two seconds after that make sure it does not
    // report a second time.
    seconds(1.5f);
    EXPECT_TRUE(rig->IsInCutScene());
    EXPECT_EQ(finished, 0);
    seconds(0.2f);
    EXPECT_FALSE(rig->IsInCutScene());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fader->OnFinished.Count(), fadeHandlers);
    seconds(2.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(CameraSequences, DeathSlowsTimeZoomsInAndKeepsTheFlag)
{
    rig->CutsceneDeath();
    EXPECT_TRUE(rig->IsInCutScene());
    seconds(0.6f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    EXPECT_EQ(finished, 0);
    // Stops on the frame that reports the end, so distance and time scale are read at that moment.
    // The limit of 300 keeps a missing event from looping forever.
    for (int i = 0; i < 300 && finished == 0; ++i)
        frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(distanceZ(), -10.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // Unlike the other sequences, death leaves the flag set after it has finished.
    EXPECT_TRUE(rig->IsInCutScene());
    // The death's handler is the only one on the zoom.
    EXPECT_EQ(rig->FinishedZoomIn.Count(), 1u);
}

TEST_F(CameraSequences, DeathEndsAlsoWithoutAHeroToFollow)
{
    rig->SetTarget(nullptr, false);
    rig->CutsceneDeath();
    seconds(6.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(CameraSequences, BossDefeatWithoutCutsceneSlowsForThreeSecondsAndIsIgnoredDuringAnother)
{
    rig->PlayCutsceneBossDefeat(nullptr);
    EXPECT_TRUE(rig->IsInCutScene());
    seconds(0.6f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    // At 3.1 s the flag is already down while time is still on its way from 0.25 back to 1.
    // Without a cutscene this return is gradual and no finish is reported.
    seconds(2.5f);
    EXPECT_FALSE(rig->IsInCutScene());
    EXPECT_GT(Time::TimeScale(), 0.25f);
    EXPECT_LT(Time::TimeScale(), 1.0f);
    seconds(1.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(finished, 0);

    // During the death sequence a boss defeat changes nothing.
    rig->CutsceneDeath();
    seconds(0.6f);
    OpenCutscene* outro = makeCutscene();
    rig->PlayCutsceneBossDefeat(outro);
    // An accepted request would have cleared this flag, as the next test shows, so finding it
    // still set means the cutscene was left untouched.
    EXPECT_TRUE(outro->isSkippable);
    EXPECT_EQ(rig->CurrentCutscene(), nullptr);
    seconds(4.0f);
    EXPECT_EQ(outro->plays, 0);
}

TEST_F(CameraSequences, BossDefeatWithCutscenePlaysItAfterTheSlowMotion)
{
    OpenCutscene* outro = makeCutscene();
    rig->PlayCutsceneBossDefeat(outro);
    EXPECT_FALSE(outro->isSkippable);
    EXPECT_EQ(rig->CurrentCutscene(), outro);
    seconds(2.9f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    seconds(0.2f);
    // Back to full speed at once, the screen fading out before the cutscene.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(rig->IsInCutScene());
    EXPECT_FLOAT_EQ(fader->targetValue, 1.0f);
    EXPECT_EQ(outro->plays, 0);
    seconds(1.0f);
    EXPECT_EQ(outro->plays, 1);
    // Not skippable.
    rig->SkipCutscene();
    rig->SkipCutscene();
    EXPECT_TRUE(outro->IsPlaying());

    // Stopping the cutscene makes the rig finish in the same call, so no frames are needed before
    // the checks.
    outro->Stop();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rig->CurrentCutscene(), nullptr);
    EXPECT_FLOAT_EQ(fader->targetValue, 0.0f);
    EXPECT_FLOAT_EQ(fader->tweenDuration, 0.5f);
    EXPECT_EQ(outro->OnFinish.Count(), 0u);
}

TEST_F(CameraSequences, CutsceneFadesOutPlaysAndEndsWithItsFinish)
{
    OpenCutscene* scene = makeCutscene();
    rig->PlayCutscene(scene);
    EXPECT_TRUE(rig->IsInCutScene());
    EXPECT_FLOAT_EQ(fader->targetValue, 1.0f);
    // The fade takes about a second: the cutscene has not begun at 0.9 s and is playing at 1.1 s.
    seconds(0.9f);
    EXPECT_EQ(scene->plays, 0);
    seconds(0.2f);
    EXPECT_EQ(scene->plays, 1);
    scene->Stop();
    EXPECT_FALSE(rig->IsInCutScene());
    EXPECT_EQ(finished, 1);
    scene->Stop(); // a second finish is not the rig's any more
    EXPECT_EQ(finished, 1);
}

TEST_F(CameraSequences, SkipNeedsTwoRequestsDuringARunningSkippableCutscene)
{
    // The intro has no cutscene to skip.
    rig->CutsceneIntro();
    rig->SkipCutscene();
    rig->SkipCutscene();
    EXPECT_TRUE(rig->IsInCutScene());
    seconds(2.0f);

    OpenCutscene* scene = makeCutscene();
    rig->PlayCutscene(scene);
    // A request during the fade is dropped and not saved up. Otherwise the next one would already
    // end the cutscene.
    rig->SkipCutscene(); // not running yet
    EXPECT_FALSE(rig->SkipArmed());
    seconds(1.1f);
    ASSERT_TRUE(scene->IsPlaying());
    rig->SkipCutscene();
    EXPECT_TRUE(rig->SkipArmed());
    EXPECT_TRUE(scene->IsPlaying());
    // This 1 comes from the intro above; the skipped cutscene brings it to 2.
    EXPECT_EQ(finished, 1);
    rig->SkipCutscene();
    EXPECT_FALSE(scene->IsPlaying());
    EXPECT_FALSE(rig->IsInCutScene());
    EXPECT_FALSE(rig->SkipArmed());
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(fader->targetValue, 0.0f);
}

TEST_F(CameraSequences, BossStoryFadesToBlackThenFinishes)
{
    rig->CutsceneBossStory();
    EXPECT_TRUE(rig->IsInCutScene());
    EXPECT_FLOAT_EQ(fader->targetValue, 1.0f);
    // The fade to black lasts about 2 s, bracketed by checks at 1.9 s and 2.1 s.
    seconds(1.9f);
    EXPECT_EQ(finished, 0);
    seconds(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(rig->IsInCutScene());
    // The fade rests covered and keeps reporting; the rig has let go.
    seconds(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fader->OnFinished.Count(), fadeHandlers);
}

TEST_F(CameraSequences, ChestSequencePlaysTheChestCutscene)
{
    auto* chest = world.CreateObject("Chest")->AddComponent<CutsceneChest>();
    rig->PlayChestSequence();
    EXPECT_TRUE(rig->IsInCutScene());
    EXPECT_TRUE(chest->IsPlaying());
    seconds(4.4f);
    EXPECT_EQ(chestFinished, 0);
    seconds(0.2f);
    EXPECT_EQ(chestFinished, 1);
    EXPECT_FALSE(rig->IsInCutScene());
    // The chest sequence reports through its own event and leaves the general one alone.
    EXPECT_EQ(finished, 0);
}

TEST_F(CameraSequences, ChestSequenceWithoutChestCutsceneFinishesAtOnce)
{
    // No frame is stepped here, so the warning and the finish must both come from within this
    // call. A caller waiting for the event is thus not left hanging.
    rig->PlayChestSequence();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No chest cutscene found!"));
    EXPECT_EQ(chestFinished, 1);
    EXPECT_FALSE(rig->IsInCutScene());
}

TEST_F(CameraSequences, ActFourIntroPlaysAndHandsBackToTheGame)
{
    auto* intro = world.CreateObject("Intro")->AddComponent<CutsceneActIV_Intro>();
    // This level id makes CutsceneIntro look for the act IV intro and play it before the usual
    // one.
    rig->levelId = 13;
    rig->CutsceneIntro();
    EXPECT_TRUE(rig->IsInCutScene());
    EXPECT_EQ(rig->CurrentCutscene(), intro);
    EXPECT_TRUE(intro->IsPlaying());
    // Two parts run in a row: the act's cutscene is over by 2.1 s, then the usual intro needs up
    // to 1.7 s more. The finish is reported once, after the second part.
    seconds(2.1f);
    // Stopped: the game-control intro runs.
    EXPECT_FALSE(intro->IsPlaying());
    EXPECT_TRUE(rig->IsInCutScene());
    EXPECT_EQ(finished, 0);
    seconds(1.7f);
    EXPECT_FALSE(rig->IsInCutScene());
    EXPECT_EQ(finished, 1);
}

TEST_F(CameraSequences, ActFourIntroSkipped)
{
    auto* intro = world.CreateObject("Intro")->AddComponent<CutsceneActIV_Intro>();
    rig->levelId = 13;
    rig->CutsceneIntro();
    // Both requests come before any frame, which works because this intro plays at once without a
    // fade in front.
    rig->SkipCutscene();
    rig->SkipCutscene();
    EXPECT_FALSE(intro->IsPlaying());
    EXPECT_FALSE(rig->IsInCutScene());
    seconds(0.6f);
    EXPECT_EQ(finished, 1);
    // Once over it cannot be skipped again.
    rig->CutsceneBossStory();
    rig->SkipCutscene();
    rig->SkipCutscene();
    EXPECT_TRUE(rig->IsInCutScene());
}

TEST_F(CameraSequences, ActFourLevelWithoutItsIntroWarnsAndStartsPlay)
{
    rig->levelId = 13;
    rig->CutsceneIntro();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No act IV intro cutscene found!"));
    // The same 1.7 s as an ordinary intro, so a missing cutscene costs a warning and nothing more.
    seconds(1.7f);
    EXPECT_EQ(finished, 1);
}

TEST_F(CameraSequences, ARigGoneDuringASequenceLeavesTheFaderAndCutsceneClean)
{
    OpenCutscene* scene = makeCutscene();
    rig->PlayCutscene(scene);
    // A second sequence is started while the first is still waiting for its fade, so the rig has
    // work pending from both when it is destroyed.
    rig->CutsceneBossStory();
    EXPECT_GT(fader->OnFinished.Count(), fadeHandlers);
    world.DestroyImmediate(rigObject);
    frames(1);
    EXPECT_EQ(fader->OnFinished.Count(), fadeHandlers);
    EXPECT_EQ(scene->OnFinish.Count(), 0u);
    // Runs past the times at which both sequences would have continued, then stops the cutscene. A
    // callback left behind would now reach into the destroyed rig.
    seconds(3.0f);
    scene->Stop();
}

} // namespace
} // namespace qg::test
