#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <vector>

namespace qg
{

class GameObject;

// A panel of the level display that fades and slides in from above its
// home (its parent's origin), waits a time-out of game time and fades and
// slides out. The slides run on real time; the wait stands still while the
// game is paused and starts again in full when the panel is switched on
// after a switch-off cut it.
class NotificationTweener : public Component
{
public:
    using FadeEvent = Event<>;

    FadeEvent OnFadeOut;       // a fade-out begins
    FadeEvent OnFinishFadeOut; // a fade-out ended and the panel is off

    float fadeInDur = 0.3f;
    float fadeOutDur = 0.8f;
    float fadeOffset = 50.0f;
    float timeOut = 4.0f;
    std::vector<Ref<GameObject>> alphaGo;

    static constexpr const char* FINISHED_FADE_OUT = "FinishedFadeOut";

    void Awake() override;
    void OnEnable() override;

    virtual void Show();
    virtual void Hide();
    void FadeIn();
    void FadeOut();

    bool TimeOutRunning() const { return timeOutRunning; }

    void RemapReferences(const ObjectMap& map) override;

protected:
    // Starts the wait at once when the panel is on, else when it is switched on.
    void StartTimeOut();
    void AddAlphaElements(const std::vector<GameObject*>& objects);
    virtual void FinishedFadeOut();

private:
    Routine TimeOut();
    void startTweenPos(float duration, bool callFinished, float fromY, float toY, bool easeIn);
    void startAlphaTween(float from, float to, float duration);

    bool timeOutRunning = false;
    RoutineId timeOutRoutine = 0;
};

} // namespace qg
