/*
 * Runs the lifecycle hooks of an object's components as its activity changes. SetActive and
 * Transform::SetParent first refresh the cached activity, then pass the earlier state to
 * hierarchyActivityChanged, which picks activate or deactivate for the whole subtree. Components
 * added later get the same treatment from attach. The flags awoken and enabledCalled keep hooks
 * from being repeated along these paths.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/world.h"

namespace qg
{

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject()
{
    // The body runs before the member vector is destroyed, so all components are invalidated
    // before the first one is freed.
    for (auto& c : components)
        c->Invalidate();
}

void GameObject::SetLayerRecursively(int value)
{
    SetLayer(value);
    for (Transform* child : transform.Children())
        child->GetGameObject()->SetLayerRecursively(value);
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    // Read before the refresh below overwrites the cached value; the comparison afterwards needs
    // both states.
    bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    transform.refreshHierarchy();
    hierarchyActivityChanged(wasActive);
}

void GameObject::hierarchyActivityChanged(bool wasActive)
{
    // Without a world the activity flags still change, but no hooks run.
    if (!world)
        return;
    bool nowActive = ActiveInHierarchy();
    if (nowActive && !wasActive)
        activate();
    else if (!nowActive && wasActive)
        deactivate();
}

void GameObject::activate()
{
    // A child that is switched off itself stays inactive under an active parent, and its subtree
    // is skipped with it.
    if (!activeSelf || destroyPending)
        return;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components.size(); ++i)
    {
        Component* c = components[i].get();
        if (c->destroyPending)
            continue;
        if (!c->awoken)
        {
            // Set before the call, so that a nested activation from inside Awake does not run
            // Awake again.
            c->awoken = true;
            c->Awake();
        }
        // Awake may have destroyed the part or the object.
        if (c->enabled && !c->enabledCalled && !c->destroyPending && ActiveInHierarchy())
        {
            c->enabledCalled = true;
            c->OnEnable();
        }
    }
    // Iterates over a copy, since hooks may reparent children and change the original list.
    auto children = transform.Children();
    for (Transform* child : children)
        child->GetGameObject()->activate();
}

void GameObject::deactivate()
{
    for (size_t i = 0; i < components.size(); ++i)
    {
        Component* c = components[i].get();
        c->StopAllRoutines();
        if (c->enabledCalled)
        {
            c->enabledCalled = false;
            c->OnDisable();
        }
    }
    auto children = transform.Children();
    // A child switched off itself was already inactive, so it has nothing to end.
    // ActiveInHierarchy cannot tell this here, because the refresh has already cleared it for the
    // whole subtree.
    for (Transform* child : children)
        if (child->GetGameObject()->activeSelf)
            child->GetGameObject()->deactivate();
}

void GameObject::attach(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    c->owner = this;
    // Stored before any hook runs, so that Awake can already find the component through
    // GetComponent.
    components.push_back(std::move(component));
    if (!world)
        return;
    world->registerComponent(c);
    if (ActiveInHierarchy())
    {
        c->awoken = true;
        c->Awake();
        if (c->enabled && !c->enabledCalled && ActiveInHierarchy() && !c->destroyPending)
        {
            c->enabledCalled = true;
            c->OnEnable();
        }
    }
}

bool GameObject::SendMessage(std::string_view message, std::string_view argument)
{
    bool handled = false;
    for (size_t i = 0; i < components.size(); ++i)
    {
        Component* c = components[i].get();
        if (!c->destroyPending && c->HandleMessage(message, argument))
            handled = true;
    }
    return handled;
}

} // namespace qg
