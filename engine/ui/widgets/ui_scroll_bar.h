#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "engine/ui/base/ui_event_receiver.h"

#include <functional>

namespace qg
{

class UiWidget;

enum class UiScrollBarDirection
{
    Horizontal, // value 0 at the left
    Vertical    // value 0 at the top
};

// A bar showing where a scroll view stands: the thumb (foreground) is
// barSize of the track (background) long and sits at value along it.
// Pressing or dragging the bar moves the thumb there and tells onChange.
// The thumb takes the pivot of the track's low end (left or top).
class UiScrollBar : public Component, public UiEventReceiver
{
public:
    QG_COMPONENT(UiScrollBar)

    Ref<UiWidget> background;
    Ref<UiWidget> foreground;
    UiScrollBarDirection direction = UiScrollBarDirection::Vertical;
    std::function<void()> onChange;       // the player moved the bar
    std::function<void()> onDragFinished; // single handler

    float Value() const { return value; }
    float BarSize() const { return barSize; }
    // From code: moves the thumb, tells nobody.
    void Set(float newValue, float newBarSize);

    void OnPress(bool pressed) override;
    void OnDrag(const Vec2& delta) override;
    void RemapReferences(const ObjectMap& map) override;

private:
    void updateThumb();
    void setFromScreen(const Vec2& screenPoint);
    // The track's low end and length along the axis, in the thumb's parent space.
    bool track(float& start, float& length) const;

    float value = 0.0f;
    float barSize = 1.0f;
    bool pressed = false;
};

} // namespace qg
