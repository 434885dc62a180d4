#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <functional>
#include <string>

namespace qg
{

class GameObject;

enum class UiTweenMethod
{
    Linear,
    EaseIn,  // starts slow
    EaseOut, // ends slow
    EaseInOut
};

// Base of the tweens: moves a value from its start to its end over
// duration seconds after delay seconds, on real time (running while the game
// is paused) unless ignoreTimeScale is off. The delay counts from the first
// frame after Begin, Play or enabling (with playOnEnable). At the end the
// tween switches itself off, calls onFinished and sends callWhenFinished to
// eventReceiver by name.
class UiTweener : public Component
{
public:
    UiTweenMethod method = UiTweenMethod::Linear;
    float duration = 1.0f;
    float delay = 0.0f;
    bool ignoreTimeScale = true;
    bool playOnEnable = true;
    Ref<GameObject> eventReceiver;
    std::string callWhenFinished;
    std::function<void(UiTweener&)> onFinished;

    // Where the tween stands, 0 at the start and 1 at the end.
    float Factor() const { return factor; }
    // The eased factor for a method.
    static float Ease(UiTweenMethod method, float t);

    // Plays from where it stands, towards the end or back to the start.
    void Play(bool forward = true);
    // Back to the start without playing.
    void ResetToBeginning();
    // Applies the value at a factor.
    void Sample(float t);

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

protected:
    virtual void apply(float eased) = 0;
    // Restarts the tween as Begin does.
    void begin(float tweenDuration);

private:
    double now() const;
    void finish();

    float factor = 0.0f;
    bool forward = true;
    bool started = false;
    double startTime = 0.0;
    float startFactor = 0.0f;
};

} // namespace qg
