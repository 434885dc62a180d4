#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class UiAnchor;

// Slides a health bar in and out along the x of its anchor's relative
// offset, on real time: in towards 0 with a cubic ease-out, out towards the
// offset it had when it woke with a cubic ease-in.
class HealthBarTweener : public Component
{
public:
    QG_COMPONENT(HealthBarTweener)

    float tweenTime = 0.25f;

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();

    bool TweeningIn() const { return tweenIn; }
    bool TweeningOut() const { return tweenOut; }
    // The hidden place, the anchor's x at wake.
    float HiddenX() const { return startValue; }

    void RemapReferences(const ObjectMap& map) override;

private:
    void begin(bool in);

    Ref<UiAnchor> anchor;
    float startValue = 0.0f;
    float fromValue = 0.0f;
    float curTime = 0.0f;
    float lastTimeStamp = 0.0f;
    bool tweenIn = false;
    bool tweenOut = false;
};

} // namespace qg
