/*
 * Checks when the events on a clip reach the handlers on its model. The tests add events at chosen
 * times, step the player in frames of 0.1 s and compare the recorded calls. They cover the clip's
 * start and end, loops, jumps in time, fades, backwards playback and handlers that interfere with
 * the player itself.
 */
#include "anim_fixture.h"

#include "engine/core/log.h"

namespace qg::test
{

using EventTest = AnimTest;

TEST_F(EventTest, EventsFireWhenPlaybackCrossesThemWithTheirArgument)
{
    auto log =
        model->AddComponent<EventLog>(std::vector<std::string>{"attackAnimationHandler", "HandleFootstep"});
    auto attack = Clip("attack1", 1.0f);
    attack->AddEvent(0.45f, "attackAnimationHandler", "attack1");
    attack->AddEvent(0.0f, "HandleFootstep");
    attack->AddEvent(1.0f, "HandleFootstep", "last");
    player->Play("attack1");
    // Four frames reach 0.4, just short of the event at 0.45; the fifth crosses it.
    Frames(4);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"HandleFootstep()"}));
    Frames(1);
    EXPECT_EQ(log->calls.back(), "attackAnimationHandler(attack1)");
    // These frames run well past the end at 1.0, where the last event must still fire, and only
    // once.
    Frames(10);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"HandleFootstep()", "attackAnimationHandler(attack1)",
                                                    "HandleFootstep(last)"}));
}

TEST_F(EventTest, AnEventAtALoopsWrapFiresOncePerCycle)
{
    auto log = model->AddComponent<EventLog>(std::vector<std::string>{"atStart", "atEnd", "middle"});
    auto run = Clip("run", 0.3f, WrapMode::Loop);
    run->AddEvent(0.0f, "atStart");
    run->AddEvent(0.3f, "atEnd");
    run->AddEvent(0.15f, "middle");
    player->Play("run");
    Frames(3); // 0.1, 0.2, then the wrap lands on exactly 0.3 = 0
    EXPECT_EQ(log->calls, (std::vector<std::string>{"atStart()", "middle()", "atEnd()", "atStart()"}));
    log->calls.clear();
    Frames(6); // two more cycles
    EXPECT_EQ(log->calls, (std::vector<std::string>{"middle()", "atEnd()", "atStart()", "middle()", "atEnd()",
                                                    "atStart()"}));

    // A step longer than the clip passes each event once per cycle it covers.
    log->calls.clear();
    State("run").SetSpeed(7.0f); // 0.7 s of a 0.3 s loop per frame: from 0 to 0.1
    // Starting at 0, the step passes 0.15, 0.3, 0.45 and 0.6, which makes two middles and two
    // wraps, and stops before a third middle.
    Frames(1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"middle()", "atEnd()", "atStart()", "middle()", "atEnd()",
                                                    "atStart()"}));
}

TEST_F(EventTest, SettingTheTimeFiresNothing)
{
    auto log = model->AddComponent<EventLog>(std::vector<std::string>{"hit"});
    Clip("attack", 1.0f)->AddEvent(0.5f, "hit");
    player->Play("attack");
    // The jump from 0 to 0.7 skips over the event at 0.5 without firing it.
    State("attack").SetTime(0.7f);
    Frames(1);
    State("attack").SetNormalizedTime(0.2f);
    State("attack").SetTime(0.5f); // landing on it is no crossing either
    // This frame leaves from exactly 0.5, so the time a step starts at does not count as crossed.
    Frames(1);
    EXPECT_TRUE(log->calls.empty());
    // The next frame runs from 0.45 to 0.55 and plays through the event, which gives the only
    // call.
    State("attack").SetTime(0.45f);
    Frames(1);
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST_F(EventTest, AnAttackClipHeldOnItsLastFrameStrikesAgainWhenStartedAgain)
{
    auto log = model->AddComponent<EventLog>(std::vector<std::string>{"hit"});
    Clip("attack", 0.5f)->AddEvent(0.25f, "hit");
    for (int attack = 1; attack <= 3; ++attack)
    {
        // The clip is held near its end when the next round comes, so the fade has to start it
        // from 0 again. Otherwise it would never pass 0.25 a second time.
        player->CrossFade("attack", 0.15f);
        for (int frame = 0; frame < 8; ++frame)
        {
            Frames(1);
            if (State("attack").NormalizedTime() > 0.99f) // as the unit's animation part holds it
                State("attack").SetNormalizedTime(0.99f);
        }
        EXPECT_EQ(log->calls.size(), size_t(attack));
    }
}

TEST_F(EventTest, FadingClipsStillFireAndBackwardsPlaybackCrossesToo)
{
    auto log = model->AddComponent<EventLog>(std::vector<std::string>{"hit", "step"});
    Clip("attack", 1.0f)->AddEvent(0.35f, "hit");
    Clip("stand", 1.0f, WrapMode::Loop);
    player->Play("attack");
    Frames(2);
    player->CrossFade("stand", 0.3f);
    // The attack goes from 0.2 to 0.4 while it fades out and passes its event at 0.35 on the way.
    Frames(2);
    EXPECT_EQ(log->calls, std::vector<std::string>{"hit()"});

    auto button = Clip("press", 1.0f);
    button->AddEvent(0.8f, "step");
    ClipState& press = State("press");
    press.SetSpeed(-1.0f);
    // Backwards playback needs a start at the end of the clip; three frames then lead from 1.0 to
    // 0.7, past the event at 0.8.
    press.SetTime(1.0f);
    player->Play("press");
    Frames(3);
    EXPECT_EQ(log->calls.back(), "step()");
}

TEST_F(EventTest, HandlersMayStopTheClipOrDestroyTheModel)
{
    // Interferes with the player from inside its own events: one handler stops the clip that is
    // firing, the other destroys the object that holds both parts.
    class Stopper : public Component
    {
    public:
        void Awake() override
        {
            RegisterHandler("Stop",
                            [this](std::string_view)
                            {
                                GetComponent<ClipPlayer>()->Stop("slide");
                                ++*stops;
                            });
            RegisterHandler("Vanish", [this](std::string_view)
                            { GetGameObject()->GetWorld()->Destroy(GetGameObject()); });
        }
        int* stops = nullptr;
    };
    // Counted outside the part, which is gone by the time it is read.
    int stops = 0;
    // Must be set before the first frame, because the Stop handler writes through this pointer.
    model->AddComponent<Stopper>()->stops = &stops;
    auto slide = Clip("slide", 1.0f);
    // Both events share one time. That the model is gone at the end shows that the second still
    // fires after the first has stopped the clip.
    slide->AddEvent(0.2f, "Stop");
    slide->AddEvent(0.2f, "Vanish");
    player->Play("slide");
    Frames(5);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(world->Find("Model"), nullptr);
}

TEST_F(EventTest, AnEventNobodyHandlesIsReportedOnce)
{
    LogCapture capture;
    auto run = Clip("run", 0.2f, WrapMode::Loop);
    run->AddEvent(0.1f, "HandleFootstep");
    player->Play("run");
    // The loop passes the event three times in six frames, yet a single warning is expected.
    Frames(6);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("Animation event HandleFootstep on Model has no handler"));
}

} // namespace qg::test
