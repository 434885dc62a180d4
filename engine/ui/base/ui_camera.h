#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/core/ray.h"
#include "engine/scene/component.h"

#include <functional>
#include <map>

namespace qg
{

class GameObject;
class UiEventReceiver;
class UiRoot;
class World;

enum class UiClickNotification
{
    None,        // no click at the release
    Always,      // a click at the release wherever the pointer is
    BasedOnDelta // a click when released over the pressed object after little movement
};

// One pointer (a finger, or the mouse) as the input camera follows it.
struct UiTouch
{
    int id = 0;
    Vec2 pos{0.0f};        // screen pixels, origin bottom-left
    Vec2 delta{0.0f};      // since the last frame
    Vec2 totalDelta{0.0f}; // since the press
    Ref<GameObject> pressed;
    Ref<GameObject> current; // under the pointer
    Ref<GameObject> entered; // of the pointer events
    UiClickNotification clickNotification = UiClickNotification::BasedOnDelta;
    bool dragStarted = false;
    bool fromMouse = false;
    double pressTime = 0.0; // real time
};

// Turns touches and the mouse into the interface's messages: press and
// release, click, hover and drag, sent to the receivers on the object with
// the frontmost collider (lowest z) under the pointer, clipped panels
// hiding what lies outside them. Each finger is followed on its own, so a
// second finger never takes over what the first one drags. A press moved
// further than the click threshold sends no click unless the receiver set
// the touch's notification to Always.
// One input camera serves a world.
class UiCamera : public Component
{
public:
    QG_COMPONENT(UiCamera)

    bool useMouse = true;
    bool useTouch = true;
    float mouseClickThreshold = 10.0f; // pixels
    float touchClickThreshold = 40.0f;
    bool sendPointerEvents = true;

    void Update() override;
    void OnDisable() override;

    // The pointer whose message is being sent; null outside a message.
    static UiTouch* CurrentTouch() { return currentTouch; }
    static int CurrentTouchId() { return currentTouch ? currentTouch->id : NO_TOUCH; }
    static GameObject* HoveredObject();
    static constexpr int NO_TOUCH = 0x7fffffff;

    // The object with the frontmost collider under a screen point, or null.
    static GameObject* Raycast(World& world, const Vec2& screenPoint);
    // Calls fn on every enabled receiver on the object.
    static void Notify(GameObject* object, const std::function<void(UiEventReceiver&)>& fn);

    const std::map<int, UiTouch>& Touches() const { return touches; }

    // The camera's orthographic view of its root: a ray from in front of
    // everything along the view, and where a world point shows on the screen.
    Ray ScreenPointToRay(const Vec2& screenPoint) const;
    Vec2 WorldToScreenPoint(const Vec3& world) const;
    // The root it looks at: the one above it, else the first of its world.
    UiRoot* Root() const;
    static constexpr float RAY_START = 100.0f; // world units before the camera

private:
    void press(UiTouch& touch);
    void move(UiTouch& touch, const Vec2& position);
    void release(UiTouch& touch);
    void hover(World& world);
    void send(UiTouch& touch, GameObject* object, const std::function<void(UiEventReceiver&)>& fn);

    std::map<int, UiTouch> touches;
    Vec2 lastMouse{0.0f};
    bool mouseMoved = false;
    static inline UiTouch* currentTouch = nullptr;
    static inline Ref<GameObject> hovered;
};

} // namespace qg
