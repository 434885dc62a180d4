#pragma once

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"

namespace qg
{

// Calls fn on each switched-on component of object, in order, stopping when
// the object dies or keepGoing() turns false; hooks may add components.
template <class Fn, class Keep> void CallEnabledComponents(GameObject* object, Fn&& fn, Keep&& keepGoing)
{
    Ref<GameObject> alive(object);
    for (size_t i = 0; alive && keepGoing() && i < object->Components().size(); ++i)
    {
        Component* c = object->Components()[i].get();
        if (c->IsActiveAndEnabled())
            fn(*c);
    }
}

} // namespace qg
