#pragma once

#include "engine/core/handle.h"
#include "engine/scene/world.h"

#include <string>

namespace qg
{

// The one live component of type T for a manager reached through a static
// Instance(): the one remembered in instance, else the first active one in the
// current world, else one on a new object named objectName (kept across
// scene loads when persistent; created, if given, is set then). Null when
// there is no world, and nothing is made in a world being torn down.
template <class T>
T* FindOrCreateComponent(Ref<T>& instance, const std::string& objectName, bool persistent,
                         bool* created = nullptr)
{
    if (created)
        *created = false;
    if (T* live = instance.Get())
        return live;
    World* world = World::Current();
    if (!world)
        return nullptr;
    T* found = world->FindObjectOfType<T>();
    if (!found && world->IsTearingDown())
        return nullptr;
    if (!found)
    {
        GameObject* object = world->CreateObject(objectName);
        if (persistent)
            world->DontDestroyOnLoad(object);
        found = object->AddComponent<T>();
        if (created)
            *created = true;
    }
    instance.Reset(found);
    return found;
}

} // namespace qg
