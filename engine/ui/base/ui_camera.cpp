/*
 * Update feeds fingers and the mouse through press, move and release, which raycast the world's
 * colliders and send messages to the object hit. A touch stays in the touches map from press to
 * release and remembers the pressed object, so drags and the release reach it even after the
 * pointer has left it. send publishes the touch as currentTouch while handlers run, so a handler
 * can change its click notification and release will act on the change. Hover is tracked apart
 * from touches, in a static shared by all cameras.
 */
#include "engine/ui/base/ui_camera.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/base/ui_event_receiver.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_root.h"

#include <algorithm>
#include <vector>

namespace qg
{

GameObject* UiCamera::HoveredObject()
{
    return hovered.Get();
}

GameObject* UiCamera::Raycast(World& world, const Vec2& screenPoint)
{
    GameObject* best = nullptr;
    float bestZ = 0.0f;
    std::vector<UiRoot*> roots = UiRoot::Roots();
    for (UiRoot* root : roots)
    {
        if (root->GetGameObject()->GetWorld() != &world || !root->IsActiveAndEnabled())
            continue;
        Vec3 point = root->ScreenToWorld(screenPoint);
        for (UiBoxCollider* c : root->GetGameObject()->GetComponentsInChildren<UiBoxCollider>())
        {
            if (!c->Enabled() || !c->Contains(point))
                continue;
            UiPanel* panel = c->GetGameObject()->GetComponentInParent<UiPanel>();
            if (panel && !panel->IsVisible(point))
                continue;
            // Lower z wins across all roots: depths 2, 1 and 1 in visiting order leave the third
            // collider as the hit.
            float z = c->Depth();
            // Equal depth: the one drawn later (further on in the tree) is on top.
            if (!best || z <= bestZ)
            {
                best = c->GetGameObject();
                bestZ = z;
            }
        }
    }
    return best;
}

UiRoot* UiCamera::Root() const
{
    if (UiRoot* r = GetGameObject()->GetComponentInParent<UiRoot>())
        return r;
    for (UiRoot* r : UiRoot::Roots())
        if (r->GetGameObject()->GetWorld() == GetGameObject()->GetWorld())
            return r;
    return nullptr;
}

Ray UiCamera::ScreenPointToRay(const Vec2& screenPoint) const
{
    Vec3 forward = Forward(GetTransform()->Rotation());
    UiRoot* root = Root();
    // Without a root the screen point has no effect and the ray runs through the camera's own
    // position.
    Vec3 through =
        root ? root->ScreenToWorld(screenPoint, GetTransform()->Position().z) : GetTransform()->Position();
    return Ray(through - forward * RAY_START, forward);
}

Vec2 UiCamera::WorldToScreenPoint(const Vec3& world) const
{
    UiRoot* root = Root();
    return root ? root->WorldToScreen(world) : Vec2(0.0f);
}

void UiCamera::Notify(GameObject* object, const std::function<void(UiEventReceiver&)>& fn)
{
    if (!object || !object->ActiveInHierarchy())
        return;
    // Handlers may add or destroy components, so the loop walks a copied list of Refs. A component
    // that is gone or disabled by its turn is skipped.
    std::vector<Ref<Component>> list;
    for (auto& c : object->Components())
        list.emplace_back(c.get());
    for (Ref<Component>& ref : list)
    {
        Component* c = ref.Get();
        if (!c || !c->Enabled())
            continue;
        if (auto* r = dynamic_cast<UiEventReceiver*>(c))
            fn(*r);
    }
}

void UiCamera::send(UiTouch& touch, GameObject* object, const std::function<void(UiEventReceiver&)>& fn)
{
    // A handler may cause another send, so the outer touch is put back afterwards rather than
    // cleared.
    UiTouch* previous = currentTouch;
    currentTouch = &touch;
    Notify(object, fn);
    currentTouch = previous;
}

void UiCamera::Update()
{
    World* world = GetGameObject()->GetWorld();
    if (!world)
        return;
    Input& input = Input::Global();
    // Ids still alive in this update; the sweep at the end releases every entry not listed here.
    std::vector<int> seen;
    if (useTouch)
        for (const Touch& t : input.Touches())
        {
            seen.push_back(t.fingerId);
            auto it = touches.find(t.fingerId);
            // A finger first met in mid-touch has no entry yet and is pressed as if it had just
            // begun.
            if (t.phase == TouchPhase::Began || it == touches.end())
            {
                UiTouch fresh;
                fresh.id = t.fingerId;
                fresh.pos = t.position;
                fresh.fromMouse = t.fromMouse;
                it = touches.insert_or_assign(t.fingerId, fresh).first;
                press(it->second);
            }
            else
                move(it->second, t.position);
            // The press or move above has already stored the position, so release raycasts where
            // the finger ended.
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            {
                release(it->second);
                touches.erase(t.fingerId);
            }
        }
    if (useMouse && !input.MouseActsAsTouch())
    {
        Vec2 m = input.MousePosition();
        const int id = Input::MOUSE_TOUCH_ID;
        if (input.GetMouseButtonDown(0))
        {
            UiTouch fresh;
            fresh.id = id;
            fresh.pos = m;
            fresh.fromMouse = true;
            press(touches.insert_or_assign(id, fresh).first->second);
        }
        // A button pressed and let go within one frame still gets both messages: press ran above,
        // the move by zero returns early, and release follows.
        auto it = touches.find(id);
        if (it != touches.end())
        {
            seen.push_back(id);
            move(it->second, m);
            if (!input.GetMouseButton(0))
            {
                release(it->second);
                touches.erase(it);
            }
        }
    }
    // Pointers that vanished without an end.
    for (auto it = touches.begin(); it != touches.end();)
    {
        // This also ends a press when useTouch or useMouse is switched off while it is held.
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end())
        {
            release(it->second);
            it = touches.erase(it);
        }
        else
            ++it;
    }
    if (useMouse)
        hover(*world);
}

void UiCamera::OnDisable()
{
    // What was pressed is let go, without a click.
    for (auto& [id, touch] : touches)
    {
        touch.clickNotification = UiClickNotification::None;
        release(touch);
    }
    touches.clear();
}

void UiCamera::press(UiTouch& touch)
{
    World* world = GetGameObject()->GetWorld();
    GameObject* hit = world ? Raycast(*world, touch.pos) : nullptr;
    touch.pressed.Reset(hit);
    touch.current.Reset(hit);
    touch.totalDelta = touch.delta = Vec2(0.0f);
    touch.dragStarted = false;
    // Set before the messages below, so a handler that picks another mode through CurrentTouch
    // keeps it.
    touch.clickNotification = UiClickNotification::BasedOnDelta;
    touch.pressTime = Time::RealTime();
    touch.entered.Reset(hit);
    if (sendPointerEvents)
        send(touch, hit, [](UiEventReceiver& r) { r.OnPointerDown(); });
    send(touch, hit, [](UiEventReceiver& r) { r.OnPress(true); });
}

void UiCamera::move(UiTouch& touch, const Vec2& position)
{
    touch.delta = position - touch.pos;
    touch.pos = position;
    // A still pointer sends no drag, and touch.current keeps its last value.
    if (touch.delta == Vec2(0.0f))
        return;
    touch.totalDelta += touch.delta;
    if (World* world = GetGameObject()->GetWorld())
        touch.current.Reset(Raycast(*world, position));
    // Only press sets entered, so a pointer that leaves and comes back gets one exit and no second
    // one at the release.
    if (GameObject* entered = touch.entered.Get(); entered && entered != touch.current.Get())
    {
        touch.entered.Reset(nullptr);
        if (sendPointerEvents)
            send(touch, entered, [](UiEventReceiver& r) { r.OnPointerExit(); });
    }
    GameObject* pressed = touch.pressed.Get();
    if (!pressed)
        return;
    float threshold = touch.fromMouse ? mouseClickThreshold : touchClickThreshold;
    // totalDelta is the net offset from the press, not the path length. With a threshold of 10,
    // moving 6 and then 5 pixels the same way gives 11 and drops the click, and moving back does
    // not restore it; 6 right and 6 left gives 0 and keeps it.
    if (touch.clickNotification == UiClickNotification::BasedOnDelta &&
        glm::length(touch.totalDelta) > threshold)
        touch.clickNotification = UiClickNotification::None;
    touch.dragStarted = true;
    Vec2 delta = touch.delta;
    send(touch, pressed, [delta](UiEventReceiver& r) { r.OnDrag(delta); });
}

void UiCamera::release(UiTouch& touch)
{
    GameObject* pressed = touch.pressed.Get();
    World* world = GetGameObject()->GetWorld();
    // Found before any message goes out, so a handler that moves objects does not change what the
    // pointer was released over.
    GameObject* under = world ? Raycast(*world, touch.pos) : nullptr;
    if (sendPointerEvents)
        send(touch, pressed, [](UiEventReceiver& r) { r.OnPointerUp(); });
    send(touch, pressed, [](UiEventReceiver& r) { r.OnPress(false); });
    if (GameObject* entered = touch.entered.Get(); entered && sendPointerEvents)
        send(touch, entered, [](UiEventReceiver& r) { r.OnPointerExit(); });
    touch.entered.Reset(nullptr);
    // The press handler may have destroyed the object.
    pressed = touch.pressed.Get();
    bool click = touch.clickNotification == UiClickNotification::Always ||
                 (touch.clickNotification == UiClickNotification::BasedOnDelta && under == pressed);
    // A press on nothing that is released over nothing also compares equal above, so pressed must
    // be tested as well.
    if (pressed && click)
        send(touch, pressed, [](UiEventReceiver& r) { r.OnClick(); });
    touch.pressed.Reset(nullptr);
    touch.dragStarted = false;
}

void UiCamera::hover(World& world)
{
    Input& input = Input::Global();
    Vec2 m = input.MousePosition();
    if (m != lastMouse)
        mouseMoved = true;
    lastMouse = m;
    // Hover starts once the mouse position differs from the initial (0, 0). mouseMoved then stays
    // true and each call raycasts, so objects moving under a still mouse are noticed too.
    if (!mouseMoved)
        return;
    GameObject* now = Raycast(world, m);
    GameObject* before = hovered.Get();
    if (now == before)
        return;
    // A temporary touch gives hover handlers a CurrentTouch without adding an entry to touches.
    UiTouch mouse;
    mouse.id = Input::MOUSE_TOUCH_ID;
    mouse.pos = m;
    mouse.fromMouse = true;
    send(mouse, before, [](UiEventReceiver& r) { r.OnHover(false); });
    // Changed between the two messages: HoveredObject still gives the old object during
    // OnHover(false) and the new one during OnHover(true).
    hovered.Reset(now);
    send(mouse, now, [](UiEventReceiver& r) { r.OnHover(true); });
}

} // namespace qg
