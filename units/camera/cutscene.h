#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

class ScreenFader;

// Base of the in-level cutscenes: a part on an object of the level scene
// with its own camera and clips. The camera rig plays and stops it and
// offers the skip. Playing raises the fog's end so the cutscene camera sees
// far, clears the units' outlines and fades the screen in; stopping puts the
// fog back and raises OnFinish.
class Cutscene : public Component
{
public:
    QG_COMPONENT(Cutscene)
    using CutsceneEvent = Event<>;

    static constexpr float MIN_FOG_END = 120.0f;

    CutsceneEvent OnFinish;
    bool isSkippable = true;
    // The fader; the game's own when not set.
    ScreenFader* fader = nullptr;

    virtual void Play();
    virtual void Stop();
    bool IsPlaying() const { return isPlaying; }
    float SavedFogEnd() const { return fogEndDist; }

protected:
    // Waits timeout seconds of game time, fades to black over 1 s, waits
    // 1 s more and stops.
    Routine Wait(float timeout);
    ScreenFader* fade() const;
    // The scene's render settings are saved and raised; nothing else.
    void raiseFog();

    bool isPlaying = false;
    float fogEndDist = 0.0f;
};

} // namespace qg
