#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "engine/ui/base/ui_event_receiver.h"

#include <functional>

namespace qg
{

class UiPanel;
class UiScrollBar;

enum class UiDragEffect
{
    None,
    Momentum,         // keeps moving after release, held inside the panel at once
    MomentumAndSpring // keeps moving, springs back inside the panel
};

// A scroll view: dragging moves the clipped panel's content along the axes
// of scale. Released, the content goes on with its momentum, which dies
// down; content dragged out of the clip window springs back (strength 13).
// Everything runs on real time. The panel is expected at unit scale without
// rotation below its parent. Only the finger that began a drag moves it.
class UiDraggablePanel : public Component, public UiEventReceiver
{
public:
    QG_COMPONENT(UiDraggablePanel)

    Vec3 scale{0.0f, 1.0f, 0.0f};
    UiDragEffect dragEffect = UiDragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35.0f;
    // Extra room allowed beyond the content's top and bottom (y; x beyond its right and left).
    Vec2 restrictTopOffset{0.0f};
    Vec2 restrictBottomOffset{0.0f};
    // Called when a drag ends (single handler).
    std::function<void()> onDragFinished;
    Vec3 currentMomentum{0.0f};
    // Bars that show the position and move the content when dragged.
    Ref<UiScrollBar> horizontalScrollBar;
    Ref<UiScrollBar> verticalScrollBar;

    static constexpr float SPRING_STRENGTH = 13.0f;
    static constexpr float DAMPEN = 9.0f;

    void Start() override;
    void LateUpdate() override;
    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(const Vec2& delta) override { Drag(delta); }

    // Press and drag from the current touch of the input camera (rows forward theirs).
    void Press(bool pressed);
    void Drag(const Vec2& screenDelta);
    // Moves the content by a local offset (masked by scale).
    void MoveRelative(const Vec3& offset);
    // Wheel or pad scrolling: +1 shows what lies above.
    void Scroll(float delta);
    // Brings the content back inside the clip window, at once or by a spring;
    // false when it already was inside.
    bool RestrictWithinBounds(bool instant);
    // Back to where the panel stood at its first frame.
    void ResetPosition();

    UiPanel* Panel() const;
    // The content's bounds in the panel's local space.
    void ContentBounds(Vec2& min, Vec2& max) const;
    // The move that would bring the content inside the clip window.
    Vec3 ConstrainOffset() const;
    bool IsDragging() const { return dragTouch != NO_TOUCH; }
    // Puts the bars where the content stands.
    void UpdateScrollBars();
    void RemapReferences(const ObjectMap& map) override;

private:
    static constexpr int NO_TOUCH = 0x7fffffff;
    void captureStart();
    void barMoved(int axis);
    void moveByMomentum();

    int dragTouch = NO_TOUCH;
    bool hasStart = false;
    Vec3 startPosition{0.0f};
    Vec4 startClip{0.0f};
};

} // namespace qg
