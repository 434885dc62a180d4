/*
 * Owns a world's objects, keeps a flat list of their parts in creation order and drives the frame
 * over that list. RunFrame walks the parts by index in several passes between the system phases,
 * then carries out the destructions that are due. Destroying takes two steps: destroyTree and
 * destroyComponentNow run the hooks and set destroyPending, and compact later frees the memory, so
 * a pass that is still running never reads a freed part. Instantiating copies a whole tree before
 * any of its hooks run. components and resting must grow and shrink together.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object_map.h"

#include <algorithm>

namespace qg
{

namespace
{
// Live worlds in the order made; they need not die in reverse order.
std::vector<World*>& liveWorlds()
{
    // Never deleted, so a World that is itself a static can still take itself off the list while
    // the program exits.
    static auto* worlds = new std::vector<World*>; // outlives every static
    return *worlds;
}
} // namespace

World::World()
{
    liveWorlds().push_back(this);
}

World::~World()
{
    // Set before the first hook runs, so that hooks can ask IsTearingDown. RootObjects returns a
    // list of its own, which stays valid while destroyTree changes the hierarchy.
    tearingDown = true;
    // Children go with their roots; OnDestroy runs for every awoken part.
    for (GameObject* root : RootObjects())
        destroyTree(root);
    // Frees the objects while the services still exist, so destructors of parts can still reach
    // them.
    compact();
    // Newest first: a service may use the ones made before it.
    while (!services.empty())
        services.pop_back();
    auto& worlds = liveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

// Null when no world lives. A world leaves the list only at the end of its destructor, so hooks
// run by its teardown still get it here if it is the newest.
World* World::Current()
{
    auto& worlds = liveWorlds();
    return worlds.empty() ? nullptr : worlds.back();
}

void World::registerObject(GameObject* object)
{
    object->world = this;
    object->order = nextOrder++;
}

// Orders only rise and parts are only appended, which keeps components sorted by order; the binary
// search in wake depends on that. Objects and parts draw from the same counter.
void World::registerComponent(Component* component)
{
    component->order = nextOrder++;
    components.push_back(component);
    resting.push_back(0);
}

void World::wake(const Component& component)
{
    // In creation order, so the order finds the part.
    auto it = std::lower_bound(components.begin(), components.end(), component.order,
                               [](const Component* c, uint64_t order) { return c->order < order; });
    // For a part that is not in the list, lower_bound gives the end or some other part, so the
    // pointer is compared before the flag is cleared.
    if (it != components.end() && *it == &component)
        resting[size_t(it - components.begin())] = 0;
}

GameObject* World::CreateObject(std::string name, Transform* parent)
{
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* object = owned.get();
    objects.push_back(std::move(owned));
    registerObject(object);
    // The local pose is kept, so a new object with a parent starts at the parent's origin, not at
    // the world's.
    if (parent)
        object->transform.SetParent(parent, false);
    return object;
}

// Makes the bare copy only: nothing is registered, no references are remapped and no hook of the
// copy is called, all of which instantiate does afterwards. Objects and parts already marked
// destroyed are left out. Each original is entered in the map with its copy, so that references
// inside the tree can later be turned to the copies.
GameObject* World::copyTree(const GameObject& original, Transform* parent, ObjectMap& map)
{
    auto owned = std::make_unique<GameObject>(original.name);
    GameObject* copy = owned.get();
    objects.push_back(std::move(owned));
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->transform.localPosition = original.transform.localPosition;
    copy->transform.localRotation = original.transform.localRotation;
    copy->transform.localScale = original.transform.localScale;
    if (parent)
    {
        // Linked by hand instead of through SetParent: the local pose was just copied and must
        // stay as it is.
        copy->transform.parent = parent;
        parent->children.push_back(&copy->transform);
    }
    copy->transform.refreshHierarchy();
    map.Add(&original, copy);
    for (auto& c : original.components)
    {
        if (c->destroyPending)
            continue;
        std::unique_ptr<Component> cloned = c->Clone();
        if (!cloned)
        {
            LogWarning(std::string("Component ") + c->TypeName() + " on " + original.name +
                       " cannot be copied and was left out");
            continue;
        }
        cloned->owner = copy;
        map.Add(c.get(), cloned.get());
        copy->components.push_back(std::move(cloned));
    }
    for (Transform* child : original.transform.children)
        if (!child->owner->destroyPending)
            copyTree(*child->owner, &copy->transform, map);
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent)
{
    return instantiate(original, parent, nullptr, nullptr);
}

GameObject* World::Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               Transform* parent)
{
    return instantiate(original, parent, &position, &rotation);
}

GameObject* World::instantiate(const GameObject& original, Transform* parent, const Vec3* position,
                               const Quat* rotation)
{
    ObjectMap map;
    // Copied without the parent at first. If parent lies inside original, a copy attached at once
    // would turn up among the children still to be copied, and the recursion would meet its own
    // output.
    GameObject* root = copyTree(original, nullptr, map);
    // Register, place and remap the whole tree before any hook runs.
    std::vector<GameObject*> tree;
    // Children are pushed in reverse so that the first is popped first. A root with children A and
    // B, where A has a child A1, gives root, A, A1, B; parts get their order, and so their turn in
    // Update, in this sequence.
    std::vector<Transform*> stack{&root->transform};
    while (!stack.empty())
    {
        Transform* t = stack.back();
        stack.pop_back();
        tree.push_back(t->owner);
        for (auto it = t->children.rbegin(); it != t->children.rend(); ++it)
            stack.push_back(*it);
    }
    for (GameObject* o : tree)
    {
        registerObject(o);
        for (auto& c : o->components)
            registerComponent(c.get());
    }
    // A separate loop after registration, because a part may refer to one in an object that comes
    // later in the tree.
    for (GameObject* o : tree)
        for (auto& c : o->components)
            c->RemapReferences(map);
    // destroyTree returns at once for an object already marked, so a copy put under it would not
    // be destroyed with it and would keep a pointer to a parent that compact frees.
    if (parent && parent->owner->destroyPending)
    {
        LogWarning("Instantiate under the destroyed object " + parent->owner->Name() + ": made at the root");
        parent = nullptr;
    }
    if (parent)
    {
        root->transform.parent = parent;
        parent->children.push_back(&root->transform);
        root->transform.refreshHierarchy();
        root->transform.touch();
    }
    // Position and rotation are in world space, so they are set only once the parent is in place.
    if (position)
        root->transform.SetPosition(*position);
    if (rotation)
        root->transform.SetRotation(*rotation);
    // Comes last, so hooks see the final pose, parent and references. A copy that is inactive, or
    // that lies under an inactive parent, is not activated here.
    if (root->ActiveInHierarchy())
        root->activate();
    return root;
}

// Only queues the request; processDestroy carries it out. The entry holds a Ref, so an object
// destroyed by other means before it is due is simply passed over. A negative delay counts as
// zero.
void World::Destroy(GameObject* object, float delaySeconds)
{
    if (!object || object->world != this)
        return;
    pendingDestroy.push_back({Ref<GameObject>(object), {}, Time::GameTime() + std::max(0.0f, delaySeconds)});
}

void World::Destroy(Component* component, float delaySeconds)
{
    if (!component || !component->owner || component->owner->world != this)
        return;
    pendingDestroy.push_back(
        {{}, Ref<Component>(component), Time::GameTime() + std::max(0.0f, delaySeconds)});
}

void World::DestroyImmediate(GameObject* object)
{
    if (!object || object->world != this)
        return;
    destroyTree(object);
}

void World::DontDestroyOnLoad(GameObject* object)
{
    if (!object)
        return;
    // finishSceneLoad looks at the flag on roots only, so marking a child keeps the whole tree it
    // belongs to.
    GameObject* root = object->transform.Root()->owner;
    root->persistent = true;
}

void World::destroyComponentNow(Component* c)
{
    if (c->destroyPending)
        return;
    // Routines stop first, then OnDisable runs if it is owed, then OnDestroy, which a part that
    // never awoke does not get. Invalidate follows the hooks.
    c->StopAllRoutines();
    if (c->enabledCalled)
    {
        c->enabledCalled = false;
        c->OnDisable();
    }
    c->destroyPending = true;
    destroyedSinceCompact = true;
    if (c->awoken)
        c->OnDestroy();
    c->Invalidate();
}

void World::destroyTree(GameObject* object)
{
    if (object->destroyPending)
        return;
    // Marked before any hook runs, so a hook that destroys this object or one of its parents again
    // does not start a second walk over it.
    object->destroyPending = true;
    destroyedSinceCompact = true;
    // A copy, since each child detaches itself at the end of its own destroyTree. Children go
    // before this object's parts, so their hooks still find the parent's parts undestroyed.
    auto children = object->transform.children;
    for (Transform* child : children)
        destroyTree(child->owner);
    // By index with the size read anew each time, as a hook may change the vector and break an
    // iterator.
    for (size_t i = 0; i < object->components.size(); ++i)
        destroyComponentNow(object->components[i].get());
    object->Invalidate();
    object->transform.detach();
}

// With all set, delays are ignored. Otherwise an entry queued at time 10 with a delay of 2 is
// passed over until the game time reaches 12.
void World::processDestroy(bool all)
{
    double now = Time::GameTime();
    // Destroy hooks may queue more; those due now go in this same pass.
    for (size_t i = 0; i < pendingDestroy.size(); ++i)
    {
        if (!all && pendingDestroy[i].due > now)
            continue;
        // Copied out because the hooks may queue more entries, and the growing vector would leave
        // a reference dangling.
        PendingDestroy p = pendingDestroy[i];
        pendingDestroy[i].due = -1.0; // mark done
        if (GameObject* o = p.object.Get())
            destroyTree(o);
        if (Component* c = p.component.Get())
            destroyComponentNow(c);
    }
    pendingDestroy.erase(std::remove_if(pendingDestroy.begin(), pendingDestroy.end(),
                                        [](const PendingDestroy& p) { return p.due < 0.0; }),
                         pendingDestroy.end());
    compact();
}

// Releases what was marked destroyed. It must not run during a pass over the parts, because
// RunFrame keeps a count and indices into components that this shifts. With nothing destroyed it
// returns early, and the AfterRelease callbacks go on waiting.
void World::compact()
{
    if (!destroyedSinceCompact)
        return;
    destroyedSinceCompact = false;
    size_t kept = 0;
    for (size_t i = 0; i < components.size(); ++i)
        if (!components[i]->destroyPending)
        {
            // Survivors move down in place and keep their order, each with its resting flag. The
            // raw pointers leave this list before the objects that own the parts are freed below.
            components[kept] = components[i];
            resting[kept] = resting[i];
            ++kept;
        }
    components.resize(kept);
    resting.resize(kept);
    for (auto& o : objects)
    {
        if (o->destroyPending)
            continue;
        auto& cs = o->components;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return c->destroyPending; }),
                 cs.end());
    }
    objects.erase(
        std::remove_if(objects.begin(), objects.end(), [](const auto& o) { return o->destroyPending; }),
        objects.end());
    std::vector<std::function<void()>> due;
    // Swapped out first, so a callback that calls AfterRelease adds to a fresh list and waits for
    // the next release instead of changing the one being walked.
    due.swap(afterRelease);
    for (const auto& fn : due)
        fn();
}

// Searches all objects in the order they were added and returns the first match. Inactive objects
// are not found, nor are those destroyed but not yet freed.
GameObject* World::Find(std::string_view name) const
{
    for (auto& o : objects)
        if (!o->destroyPending && o->name == name && o->ActiveInHierarchy())
            return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const
{
    for (auto& o : objects)
        if (!o->destroyPending && o->tag == tag && o->ActiveInHierarchy())
            return o.get();
    return nullptr;
}

std::vector<GameObject*> World::Objects() const
{
    std::vector<GameObject*> out;
    for (auto& o : objects)
        if (!o->destroyPending)
            out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::RootObjects() const
{
    std::vector<GameObject*> out;
    for (auto& o : objects)
        if (!o->destroyPending && !o->transform.parent)
            out.push_back(o.get());
    return out;
}

// Builds the whole list just to count it, so the cost grows with the number of objects.
size_t World::ObjectCount() const
{
    return Objects().size();
}

// Outside a frame the load happens at once, maybe inside a hook of an object
// it destroys; their memory goes at the end of the next frame.
void World::LoadScene(const std::string& name)
{
    // A later request overwrites an earlier one that has not begun, so the last name asked for in
    // a frame wins.
    pendingScene = name;
    if (!inFrame && !loadingScene)
        finishSceneLoad();
}

void World::finishSceneLoad()
{
    // A load asked for by the loader or a SceneLoaded handler follows this
    // one instead of tearing down the scene being built.
    loadingScene = true;
    while (!pendingScene.empty())
    {
        // Taken out and cleared before the loader runs, so that a name found here afterwards is a
        // new request and the loop goes round again.
        std::string name = std::move(pendingScene);
        pendingScene.clear();
        for (GameObject* root : RootObjects())
            if (!root->persistent)
                destroyTree(root);
        activeScene = name;
        if (sceneLoader && !sceneLoader(*this, name))
            LogError("Scene " + name + " could not be loaded");
        // Raised whether or not the loader reported success.
        SceneLoaded.Raise(name);
    }
    loadingScene = false;
}

World::SystemId World::AddSystem(FramePhase phase, std::function<void()> system)
{
    systems.push_back(std::make_unique<System>(System{nextSystemId, phase, std::move(system)}));
    return nextSystemId++;
}

void World::RemoveSystem(SystemId id)
{
    for (auto& s : systems)
        if (s->id == id)
        {
            // A running system may remove itself: it goes once the run ends.
            s->removed = true;
            systemRemoved = true;
        }
    // While any system runs, the entry is only flagged: erasing it would destroy the function
    // being executed and shift the indices of runSystems.
    if (systemsRunning == 0)
        dropRemovedSystems();
}

void World::dropRemovedSystems()
{
    if (!systemRemoved)
        return;
    systemRemoved = false;
    systems.erase(std::remove_if(systems.begin(), systems.end(), [](const auto& s) { return s->removed; }),
                  systems.end());
}

void World::runSystems(FramePhase phase)
{
    // Systems added by one of these wait for the next phase of their kind.
    ++systemsRunning;
    size_t n = systems.size();
    for (size_t i = 0; i < n; ++i)
    {
        // The System stays where it is when the vector grows, so this pointer outlives an
        // AddSystem made by the call.
        System* s = systems[i].get();
        if (s->phase == phase && !s->removed)
            s->fn();
    }
    if (--systemsRunning == 0)
        dropRemovedSystems();
}

void World::Step(float realSeconds)
{
    // The clock moves first, so the updates and the due times of delayed destruction both use the
    // new time.
    Time::Advance(realSeconds);
    RunFrame();
}

void World::RunFrame()
{
    frameStart = std::chrono::steady_clock::now();
    // From here on LoadScene only notes the name, so no scene is torn down under a running pass.
    inFrame = true;
    runSystems(FramePhase::Input);

    // Parts made during this frame wait for the next one. Every pending
    // Start runs before the first Update of the frame. Resting parts have
    // nothing to do in any pass.
    size_t n = components.size();
    for (size_t i = 0; i < n; ++i)
    {
        if (resting[i])
            continue;
        Component* c = components[i];
        if (!c->started && c->IsActiveAndEnabled())
        {
            // Set before the call, so that Start runs only once for a part.
            c->started = true;
            c->Start();
        }
    }
    for (size_t i = 0; i < n; ++i)
    {
        if (resting[i])
            continue;
        Component* c = components[i];
        if ((c->started && !c->hasUpdate) || !c->IsActiveAndEnabled())
            continue;
        if (!c->started)
        {
            c->started = true; // enabled by an earlier Update
            c->Start();
            // Checked again because Start may have disabled or destroyed the part.
            if (!c->hasUpdate || !c->IsActiveAndEnabled())
                continue;
        }
        c->Update();
    }
    for (size_t i = 0; i < n; ++i)
    {
        if (resting[i])
            continue;
        Component* c = components[i];
        // Asks only whether the object is active, not whether the part is enabled, so routines of
        // a disabled part go on.
        if (!c->routines.Empty() && !c->destroyPending && c->owner->ActiveInHierarchy())
            c->routines.Tick(false);
    }
    runSystems(FramePhase::Animation);
    for (size_t i = 0; i < n; ++i)
    {
        if (resting[i])
            continue;
        Component* c = components[i];
        if (c->hasLateUpdate && c->started && c->IsActiveAndEnabled())
            c->LateUpdate();
        // Only a new routine brings such a part back (see wake).
        if (c->started && !c->hasUpdate && !c->hasLateUpdate && c->routines.Empty())
            resting[i] = 1;
    }
    runSystems(FramePhase::Physics);
    runSystems(FramePhase::Render);
    // Uses the current size and not n, so parts made during this frame already get their
    // end-of-frame tick.
    for (size_t i = 0; i < components.size(); ++i)
    {
        if (resting[i])
            continue;
        Component* c = components[i];
        if (!c->routines.Empty() && !c->destroyPending && c->owner->ActiveInHierarchy())
            c->routines.Tick(true);
    }
    // Runs after the last pass because it frees parts. inFrame is still set, so a scene asked for
    // by a destroy hook is picked up below.
    processDestroy(false);
    inFrame = false;
    if (!pendingScene.empty())
    {
        finishSceneLoad();
        compact(); // nothing of the frame runs any more
    }
}

} // namespace qg
