/*
 * Runs a panel through fade-in, wait and fade-out. FadeIn and FadeOut start a position tween on
 * the panel and alpha tweens on the objects in alphaGo; the wait is a routine that calls FadeOut.
 * The end of the outward slide comes back by name through the handler registered in Awake, which
 * switches the panel off and raises OnFinishFadeOut. The flag timeOutRunning outlives a
 * switch-off, so OnEnable knows that a wait is owed.
 */
#include "ui/display/notification_tweener.h"

#include "core/sound/sound_effect_clip.h"
#include "engine/scene/game_object.h"
#include "engine/ui/tweens/ui_tweens.h"
#include "ui/button_handler.h"

namespace qg
{

void NotificationTweener::Awake()
{
    RegisterHandler(FINISHED_FADE_OUT, [this](std::string_view) { FinishedFadeOut(); });
}

void NotificationTweener::OnEnable()
{
    // A switch-off stopped the wait with the panel's routines: it starts again in full.
    if (timeOutRunning && !IsRoutineRunning(timeOutRoutine))
        timeOutRoutine = StartRoutine(TimeOut());
}

void NotificationTweener::Show()
{
    GetGameObject()->SetActive(true);
}

void NotificationTweener::Hide()
{
    GetGameObject()->SetActive(false);
}

void NotificationTweener::StartTimeOut()
{
    // Set even when the panel is off and no routine can start; OnEnable then finds it and starts
    // the wait.
    timeOutRunning = true;
    if (GetGameObject()->ActiveInHierarchy() && !IsRoutineRunning(timeOutRoutine))
        timeOutRoutine = StartRoutine(TimeOut());
}

Routine NotificationTweener::TimeOut()
{
    timeOutRunning = true;
    co_await WaitForSeconds{timeOut};
    FadeOut();
    timeOutRunning = false;
}

// Places the panel at fromY at once and then slides it to toY. Only the outward slide asks for the
// finish call, since that call switches the panel off.
void NotificationTweener::startTweenPos(float duration, bool callFinished, float fromY, float toY,
                                        bool easeIn)
{
    GameObject& self = *GetGameObject();
    self.GetTransform().SetLocalPosition(Vec3(0.0f, fromY, 0.0f));
    UiTweenPosition* tween = UiTweenPosition::Begin(self, duration, Vec3(0.0f, toY, 0.0f));
    tween->from = Vec3(0.0f, fromY, 0.0f);
    tween->method = easeIn ? UiTweenMethod::EaseIn : UiTweenMethod::EaseOut;
    tween->eventReceiver.Reset(&self);
    // Replacing the finish call cuts off a fade-out's: it never comes.
    tween->callWhenFinished = callFinished ? FINISHED_FADE_OUT : "";
}

void NotificationTweener::startAlphaTween(float from, float to, float duration)
{
    for (Ref<GameObject>& ref : alphaGo)
        if (GameObject* object = ref.Get())
        {
            UiTweenAlpha* tween = UiTweenAlpha::Begin(*object, duration, to);
            tween->from = from;
            // Applies the starting alpha now, so that an object does not show its old alpha until
            // the tween's first update.
            tween->Sample(0.0f);
        }
}

void NotificationTweener::FadeIn()
{
    // A pending wait is cancelled; the caller starts a new one.
    StopAllRoutines();
    // Cleared before SetActive below, where OnEnable would otherwise take the old wait for one to
    // start again.
    timeOutRunning = false;
    startTweenPos(fadeInDur, false, fadeOffset, 0.0f, false);
    startAlphaTween(0.0f, 1.0f, fadeInDur);
    GetGameObject()->SetActive(true);
    PlayInterfaceSound(SoundEffectClip::GUI_ATTENTIONGRABBER, 0.8f);
}

void NotificationTweener::FadeOut()
{
    startTweenPos(fadeOutDur, true, 0.0f, fadeOffset, true);
    startAlphaTween(1.0f, 0.0f, fadeOutDur);
    // Raised as the slide begins, with the panel still on for fadeOutDur.
    OnFadeOut.Raise();
}

void NotificationTweener::FinishedFadeOut()
{
    // Switched off before the event, so a listener finds the panel already off and can switch it
    // on again.
    GetGameObject()->SetActive(false);
    OnFinishFadeOut.Raise();
}

void NotificationTweener::AddAlphaElements(const std::vector<GameObject*>& objects)
{
    for (GameObject* object : objects)
        if (object)
            alphaGo.emplace_back(object);
}

void NotificationTweener::RemapReferences(const ObjectMap& map)
{
    for (Ref<GameObject>& ref : alphaGo)
        map.Remap(ref);
}

} // namespace qg
