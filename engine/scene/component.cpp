/*
 * Handles a component's enabled switch, its routines and its named message handlers. The
 * enabledCalled flag is shared with GameObject's activate, deactivate and attach, so that OnEnable
 * and OnDisable alternate whichever side causes the change.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace qg
{

Component::Component(const Component& other) : Tracked(other), enabled(other.enabled)
{
    // A copy keeps the settings but none of the runtime state: no owner,
    // routines, handlers or lifecycle progress.
}

Component::~Component() = default;

Transform* Component::GetTransform() const
{
    return owner ? &owner->GetTransform() : nullptr;
}

const std::string& Component::Name() const
{
    // A static string, because the function returns a reference that must outlive the call.
    static const std::string none;
    return owner ? owner->Name() : none;
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && owner && !destroyPending && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    // Here only the switch is stored. If the object becomes active later, GameObject::activate
    // reads it and calls OnEnable then.
    if (!owner || !owner->GetWorld() || !owner->ActiveInHierarchy() || !awoken)
        return;
    if (value && !enabledCalled)
    {
        // Set before the hook, so that an OnEnable which disables its own component gets the
        // matching OnDisable.
        enabledCalled = true;
        OnEnable();
    }
    else if (!value && enabledCalled)
    {
        enabledCalled = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine)
{
    if (!owner || !owner->ActiveInHierarchy() || destroyPending)
        return 0; // routines cannot run on an inactive object
    RoutineId id = routines.Start(std::move(routine));
    if (World* world = owner->GetWorld())
        world->wake(*this);
    return id;
}

void Component::RegisterHandler(std::string name, MessageHandler handler)
{
    handlers[std::move(name)] = std::move(handler);
}

bool Component::HandleMessage(std::string_view name, std::string_view argument)
{
    auto it = handlers.find(std::string(name));
    // An empty handler counts as unhandled, since calling an empty std::function throws.
    if (it == handlers.end() || !it->second)
        return false;
    auto handler = it->second; // the handler may replace itself
    handler(argument);
    return true;
}

} // namespace qg
