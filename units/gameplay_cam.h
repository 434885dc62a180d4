#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

class Cutscene;

// The level's camera rig: the cutscene flag and the scripted sequences the
// level driver and the level endings start (intro, death, chest, boss
// defeat, boss story), each ending with its finished event.
class GameplayCam : public Component
{
public:
    QG_COMPONENT(GameplayCam)

    Event<> FinishedCutscene;
    Event<> FinishedChestSequence;

    bool IsInCutScene() const { return inCutScene; }

    void StartUnit() {}
    void CutsceneIntro();
    void CutsceneGameControl();
    void CutsceneDeath();
    void PlayChestSequence();
    void CutsceneBossStory();
    void PlayCutsceneBossDefeat(Cutscene* scene);

private:
    Routine deathSequence();
    Routine afterRealSeconds(float seconds, Event<>* finished, bool clearFlag);
    Routine bossDefeatEnd();
    void setTimeScale(float scale, float duration);

    bool inCutScene = false;
};

} // namespace qg
