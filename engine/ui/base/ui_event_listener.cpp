/*
 * Returns the object's existing listener or adds one, so repeated calls share its handlers.
 */
#include "engine/ui/base/ui_event_listener.h"

#include "engine/scene/game_object.h"

namespace qg
{

UiEventListener* UiEventListener::Get(GameObject& object)
{
    if (auto* l = object.GetComponent<UiEventListener>())
        return l;
    return object.AddComponent<UiEventListener>();
}

} // namespace qg
