#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace qg
{

// Base of the in-level cutscenes.
class Cutscene : public Component
{
public:
    QG_COMPONENT(Cutscene)

    Event<> OnFinish;
    bool isSkippable = true;

    virtual void Play() { playing = true; }
    virtual void Stop()
    {
        playing = false;
        StopAllRoutines();
        OnFinish.Raise();
    }
    bool IsPlaying() const { return playing; }

private:
    bool playing = false;
};

// The act II outro, handed to the camera's boss-defeat sequence on level 7.
class CutsceneActII_Outro : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActII_Outro)
};

} // namespace qg
