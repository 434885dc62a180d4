#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

// The persistent real-time clock: real frame time for whatever must run
// while the game is paused or slowed, accumulated scaled frame time, and
// time-scale changes at once or over real seconds.
class CustomTime : public Component
{
public:
    // The live clock; found in the scene or made (and kept across scene
    // loads) on first use. Null only when there is no world to put it in.
    static CustomTime* Instance();
    // Real seconds between the last two frames of the clock; 0 on its first.
    static float DeltaTime();
    // Sum of the scaled frame times since the clock was made: game time,
    // despite the name; it stands still at time scale 0.
    static float RealtimeSinceStartup();
    // Ends once the given real seconds have passed; 0 or less ends at once.
    static Routine WaitForRealSeconds(float time);

    // Stops a running animation and sets the time scale at once.
    void SetTimeScale(float newTimeScale);
    // Moves the time scale from its current value to newTimeScale over
    // duration real seconds.
    void SetTimeScale(float newTimeScale, float duration);

    bool AnimateTime() const { return animateTime; }
    // Clearing it stops an animation where it has got to.
    void SetAnimateTime(bool value) { animateTime = value; }

    void Update() override;
    const char* TypeName() const override { return "CustomTime"; }

private:
    static Ref<CustomTime> instance;

    float deltaTime = 0.0f;
    double lastFrameTime = 0.0;
    bool hadFrame = false;
    float realtimeSinceStartUp = 0.0f;
    float targetTimeScale = 1.0f;
    float timeScale = 1.0f;
    double scaleStartTime = 0.0;
    float scaleDurTime = 0.0f;
    bool animateTime = false;
};

} // namespace qg
