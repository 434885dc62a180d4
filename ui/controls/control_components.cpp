/*
 * Ties the names used in scene files to C++ classes and their members, one Register call per
 * component type. Field binds plain values and Reference binds links to other objects. The three
 * stick types share two references, which stickFields adds to each of them. The strings are
 * separate from the member names: a member can be renamed freely, but changing a string breaks the
 * scenes that use it.
 */
#include "ui/controls/control_components.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/base/ui_camera.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_tweener.h"
#include "ui/controls/copy_rotation.h"
#include "ui/controls/gui_element_scale.h"
#include "ui/controls/gui_reposition.h"
#include "ui/controls/gui_safe_space_fix.h"
#include "ui/controls/gui_scale.h"
#include "ui/controls/html5_control_fix.h"
#include "ui/controls/joystick.h"
#include "ui/controls/ui_advanced_center_on_child.h"
#include "ui/controls/ui_circle_button.h"

namespace qg
{

namespace
{
// The members are named through Joystick, and the cast turns them into member pointers of T, so
// one helper serves all three stick types. The builder is taken by value while callers go on with
// their own, so copies must add to the same registration.
template <class T> void stickFields(ComponentRegistry::Builder<T> b)
{
    b.Reference("joystick", static_cast<Ref<UICircleButton> T::*>(&Joystick::joystick))
        .Reference("joystickBG", static_cast<Ref<UiSprite> T::*>(&Joystick::joystickBG));
}
} // namespace

void RegisterControlComponents(ComponentRegistry& registry)
{
    registry.Register<UICircleButton>("UICircleButton")
        .Field("maxDistance", &UICircleButton::maxDistance)
        .Field("minDistance", &UICircleButton::minDistance)
        .Reference("joystickTip", &UICircleButton::joystickTip)
        .Field("detached", &UICircleButton::detached)
        .Field("stdPosition", &UICircleButton::stdPosition);
    stickFields(registry.Register<Joystick>("Joystick"));
    // Kept in a variable because the type's own references are added after the shared ones.
    auto fixed = registry.Register<JoystickFixed>("JoystickFixed");
    stickFields(fixed);
    fixed.Reference("joystickTween", &JoystickFixed::joystickTween)
        .Reference("joystickBGTween", &JoystickFixed::joystickBGTween);
    auto detached = registry.Register<JoystickDetached>("JoystickDetached");
    stickFields(detached);
    detached.Reference("joystickTip", &JoystickDetached::joystickTip);
    // Has no fields to bind, but still needs an entry for its name to be known.
    registry.Register<GUIScale>("GUIScale");
    registry.Register<GUISafeSpaceFix>("GUISafeSpaceFix");
    registry.Register<GUIReposition>("GUIReposition")
        .Field("repositionOnStandalone", &GUIReposition::repositionOnStandalone)
        .Field("repositionPos", &GUIReposition::repositionPos);
    registry.Register<GUIElementScale>("GUIElementScale")
        .Field("influence", &GUIElementScale::influence)
        .Field("overrideForStandalone", &GUIElementScale::overrideForStandalone)
        .Field("overrideInfluence", &GUIElementScale::overrideInfluence);
    registry.Register<HTML5ControlFix>("HTML5ControlFix").Reference("uiCamera", &HTML5ControlFix::uiCamera);
    // A stored offset counts only with keepOffset off; otherwise CopyRotation::Start overwrites
    // it.
    registry.Register<CopyRotation>("CopyRotation")
        .Reference("target", &CopyRotation::target)
        .Field("keepOffset", &CopyRotation::keepOffset)
        .Field("offset", &CopyRotation::offset);
    // There are two kinds of offset here: offset is added to the target's world position on copied
    // axes, while offsetX, offsetY and offsetZ are added to the local position afterwards.
    registry.Register<CopyTransform>("CopyTransform")
        .Reference("target", &CopyTransform::target)
        .Field("keepOffset", &CopyTransform::keepOffset)
        .Field("copyX", &CopyTransform::copyX)
        .Field("copyY", &CopyTransform::copyY)
        .Field("copyZ", &CopyTransform::copyZ)
        .Field("offsetX", &CopyTransform::offsetX)
        .Field("offsetY", &CopyTransform::offsetY)
        .Field("offsetZ", &CopyTransform::offsetZ)
        .Field("copyRotation", &CopyTransform::copyRotation)
        .Field("keepRotationOffset", &CopyTransform::keepRotationOffset)
        .Field("offset", &CopyTransform::offset);
    registry.Register<UIAdvancedCenterOnChild>("UIAdvancedCenterOnChild")
        .Field("childOffset", &UIAdvancedCenterOnChild::childOffset);
}

} // namespace qg
