#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/core/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "engine/ui/base/ui_event_receiver.h"

#include <functional>

namespace qg
{

class GameObject;
class UiCamera;

// The touch area of an on-screen stick: a finger dragged inside it gives a
// direction from the centre, zero within the dead radius and of length one
// beyond it, while the tip follows the finger up to the maximum radius. The
// touch that pressed it owns it until a release; other fingers do not take
// it over. Radii are in world units of the interface camera.
class UICircleButton : public Component, public UiEventReceiver
{
public:
    QG_COMPONENT(UICircleButton)

    static constexpr int NO_TOUCH = 0x7fffffff;

    std::function<void(Vec2)> OnPositionChanged; // direction or pressed state changed
    std::function<void(Vec3)> OnStartDrag;       // a drag began at a world point
    std::function<void()> OnEndDrag;

    float maxDistance = 0.3f;
    float minDistance = 0.1f;
    Ref<GameObject> joystickTip;
    bool detached = false;
    Vec2 stdPosition{0.0f};

    Vec2 CurPosition() const { return curPosition; }
    bool IsPressed() const { return isPressed; }
    bool IsDragged() const { return isDragged; }
    int DragId() const { return dragId; }

    void Start() override;
    void Update() override;
    void OnPress(bool pressed) override;
    void OnDrag(const Vec2& delta) override;

    void RemapReferences(const ObjectMap& map) override { map.Remap(joystickTip); }

private:
    UiCamera* interfaceCamera() const;
    void dragStep();
    void placeTip(const Vec3& worldPoint);

    Plane mPlane;
    Vec2 curPosition{0.0f};
    bool isPressed = false;
    bool lastPressed = false;
    Vec2 lastPosition{0.0f};
    int dragId = NO_TOUCH;
    bool isDragged = false;
};

} // namespace qg
