#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "engine/ui/base/ui_event_receiver.h"

namespace qg
{

class GameObject;
class UiWidget;

enum class UiSliderDirection
{
    Horizontal,
    Vertical
};

// A value from 0 to 1 set by pressing or dragging along the slider. The
// foreground shows it: a filled sprite by its fill amount, any other widget
// by its scale along fullSize. The foreground's pivot sits at the low end
// (left or bottom); the optional thumb moves to the value's place.
// OnValueChange is raised on every change of the value, also one made by
// code, and never when the value set equals the value held.
class UiSlider : public Component, public UiEventReceiver
{
public:
    QG_COMPONENT(UiSlider)

    Ref<UiWidget> foreground;
    Ref<GameObject> thumb;
    UiSliderDirection direction = UiSliderDirection::Horizontal;
    Vec2 fullSize{100.0f, 20.0f}; // the foreground at value 1, in the slider's local units
    int numberOfSteps = 0;        // 0 or 1: continuous

    Event<float> OnValueChange;

    float Value() const { return value; }
    void SetValue(float newValue);

    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(const Vec2& delta) override;
    void RemapReferences(const ObjectMap& map) override;

private:
    void updateVisuals();
    void setFromScreen(const Vec2& screenPoint);

    float value = 1.0f;
    int dragTouch = 0x7fffffff;
};

} // namespace qg
