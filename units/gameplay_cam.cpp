/*
 * Each sequence sets the cutscene flag and starts a routine that waits in real seconds, so slowed
 * game time does not stretch it. The routine then restores the time scale, clears the flag or
 * raises the finished event, as the sequence needs.
 */
#include "units/gameplay_cam.h"

#include "core/custom_time.h"
#include "engine/core/time.h"

namespace qg
{

void GameplayCam::setTimeScale(float scale, float duration)
{
    // Without a CustomTime the duration is dropped and the scale holds until the next call.
    CustomTime* clock = CustomTime::Instance();
    if (clock && duration > 0.0f)
        clock->SetTimeScale(scale, duration);
    else if (clock)
        clock->SetTimeScale(scale);
    else
        Time::SetTimeScale(scale);
}

void GameplayCam::CutsceneIntro()
{
    CutsceneGameControl();
}

void GameplayCam::CutsceneGameControl()
{
    inCutScene = true;
    StartRoutine(afterRealSeconds(1.6f, &FinishedCutscene, true));
}

void GameplayCam::CutsceneDeath()
{
    inCutScene = true;
    setTimeScale(0.25f, 0.5f);
    StartRoutine(deathSequence());
}

Routine GameplayCam::deathSequence()
{
    // The zoom onto the fallen hero; the flag stays set.
    co_await CustomTime::WaitForRealSeconds(2.0f);
    setTimeScale(1.0f, 0.0f);
    FinishedCutscene.Raise();
}

void GameplayCam::PlayChestSequence()
{
    inCutScene = true;
    StartRoutine(afterRealSeconds(1.0f, &FinishedChestSequence, true));
}

void GameplayCam::CutsceneBossStory()
{
    inCutScene = true;
    StartRoutine(afterRealSeconds(2.0f, &FinishedCutscene, true));
}

void GameplayCam::PlayCutsceneBossDefeat(Cutscene*)
{
    // A boss defeat does not interrupt a sequence that is already running; the other sequences
    // start without this test.
    if (inCutScene)
        return;
    inCutScene = true;
    setTimeScale(0.25f, 0.5f);
    StartRoutine(bossDefeatEnd());
}

Routine GameplayCam::bossDefeatEnd()
{
    co_await CustomTime::WaitForRealSeconds(3.0f);
    setTimeScale(1.0f, 1.0f);
    inCutScene = false;
}

Routine GameplayCam::afterRealSeconds(float seconds, Event<>* finished, bool clearFlag)
{
    co_await CustomTime::WaitForRealSeconds(seconds);
    // Cleared before the event, so listeners already see the cutscene as over and a sequence they
    // start keeps its own flag.
    if (clearFlag)
        inCutScene = false;
    finished->Raise();
}

} // namespace qg
