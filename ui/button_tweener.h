#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class UiAnchor;
class UiBoxCollider;

// Slides an interface element in and out on real time, so it also runs
// while the game is paused. The anchor's relative offset is tweened, and
// with tweenX or tweenY the local position too.
class ButtonTweener : public Component
{
public:
    QG_COMPONENT(ButtonTweener)

    bool tweenX = false;
    bool tweenY = false;
    bool autoInitialize = true;
    float tweenTime = 0.3f;
    Vec2 targetPos{0.0f}; // hidden
    Vec2 startPos{0.0f};  // shown

    void Awake() override;
    void Update() override;

    void Init();
    void StartUnit(float startDelayInSec);
    void Show();
    void Hide();
    void FastHide();

    bool TweeningIn() const { return tweenIn; }
    bool TweeningOut() const { return tweenOut; }

    static float easeOutCubic(float t, float b, float c, float d);
    static float easeInCubic(float t, float b, float c, float d);

    void RemapReferences(const ObjectMap& map) override;

private:
    void begin(bool in);
    Vec2 current() const;
    void place(const Vec2& value);
    void setCollider(bool enabled);

    Ref<UiAnchor> anchor;
    bool tweenIn = false;
    bool tweenOut = false;
    float curTime = 0.0f;
    Vec2 startValue{0.0f};
    float lastTimeStamp = 0.0f;
    Ref<UiBoxCollider> buttonCollider;
};

} // namespace qg
