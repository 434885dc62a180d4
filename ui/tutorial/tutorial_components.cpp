/*
 * Describes the tutorial components to the registry by name, tying the panel's serialized names to
 * its members.
 */
#include "ui/tutorial/tutorial_components.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/tutorial/tutorial_joystick_zone.h"

namespace qg
{

void RegisterTutorialComponents(ComponentRegistry& registry)
{
    using T = TutorialController;
    // The fade members belong to NotificationTweener, so taking their address yields a pointer to
    // a member of that base class; the casts turn it into a pointer to a member of T, matching the
    // type being registered.
    registry.Register<T>("TutorialController")
        .Reference("headline", &T::headline)
        .Reference("description", &T::description)
        .Reference("counter", &T::counter)
        .ReferenceList("buttonGraphics", &T::buttonGraphics)
        .Reference("background", &T::background)
        .Reference("container", &T::container)
        .Field("fadeInDur", static_cast<float T::*>(&NotificationTweener::fadeInDur))
        .Field("fadeOutDur", static_cast<float T::*>(&NotificationTweener::fadeOutDur))
        .Field("fadeOffset", static_cast<float T::*>(&NotificationTweener::fadeOffset))
        .Field("timeOut", static_cast<float T::*>(&NotificationTweener::timeOut));
    registry.Register<TutorialJoystickZone>("TutorialJoystickZone");
}

} // namespace qg
