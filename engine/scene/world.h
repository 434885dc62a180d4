#pragma once

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qg
{

// Per-world state of an engine module (the physics world, the animation
// players), made on first use and destroyed with the world after its objects.
class WorldService
{
public:
    virtual ~WorldService() = default;
};

enum class FramePhase
{
    Input,
    Animation,
    Physics,
    Render,
    Count
};

// All live objects of the running program and the frame that drives them:
// input, Update in creation order, routines, animation, LateUpdate, physics
// dispatch, rendering, end-of-frame routines, deferred destruction, then a
// pending scene load.
class World
{
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world made last that still lives.
    static World* Current();
    // True while the destructor takes the world's objects down.
    bool IsTearingDown() const { return tearingDown; }

    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Deep copy of original and its children (a template or a live object).
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);

    // Deferred to the end of the frame, or to a delay in game seconds.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component, float delaySeconds = 0.0f);
    // The object's hooks run and its Refs read null at once; its memory is
    // freed at the end of the frame, so a hook may destroy its own object.
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    // In creation order; inactive objects only if asked.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (Component* c : components)
            if (c && !c->destroyPending && (includeInactive || c->IsActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c))
                    out.push_back(t);
        return out;
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const
    {
        for (Component* c : components)
            if (c && !c->destroyPending && (includeInactive || c->IsActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c))
                    return t;
        return nullptr;
    }
    std::vector<GameObject*> Objects() const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const;

    // Scenes: the load happens at the end of the frame; everything not kept
    // across loads is destroyed first, then the loader fills the scene.
    using SceneLoader = std::function<bool(World&, const std::string& name)>;
    void SetSceneLoader(SceneLoader loader) { sceneLoader = std::move(loader); }
    void LoadScene(const std::string& name);
    const std::string& ActiveScene() const { return activeScene; }
    bool SceneLoadPending() const { return !pendingScene.empty(); }
    Event<const std::string&> SceneLoaded;
    // Runs fn once, as soon as the memory of the objects destroyed so far has
    // gone (with the next release of destroyed objects).
    void AfterRelease(std::function<void()> fn) { afterRelease.push_back(std::move(fn)); }

    using SystemId = int;
    SystemId AddSystem(FramePhase phase, std::function<void()> system);
    void RemoveSystem(SystemId id);
    size_t SystemCount() const { return systems.size(); }

    // The world's service of type T (constructed from World&), made on first use.
    template <class T> T& GetService()
    {
        if (T* found = FindService<T>())
            return *found;
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        services.push_back({serviceKey<T>(), std::move(made)});
        return ref;
    }
    // A walk over the few services, asked several times per unit and frame:
    // cheaper than hashing the type's name.
    template <class T> T* FindService() const
    {
        const void* key = serviceKey<T>();
        for (const auto& [serviceType, service] : services)
            if (serviceType == key)
                return static_cast<T*>(service.get());
        return nullptr;
    }

    // One frame of realSeconds; advances the engine clock first.
    void Step(float realSeconds);
    // The frame without advancing the clock.
    void RunFrame();
    // When the frame being run began, by the steady clock.
    std::chrono::steady_clock::time_point FrameStart() const { return frameStart; }

private:
    friend class GameObject;
    friend class Component;
    template <class T> static const void* serviceKey()
    {
        static const char tag = 0;
        return &tag;
    }
    void registerObject(GameObject* object);
    void registerComponent(Component* component);
    // A part that got a routine is read by the frame again.
    void wake(const Component& component);
    void runSystems(FramePhase phase);
    void dropRemovedSystems();
    void processDestroy(bool all);
    void destroyTree(GameObject* object);
    void destroyComponentNow(Component* component);
    void compact();
    void finishSceneLoad();
    GameObject* instantiate(const GameObject& original, Transform* parent, const Vec3* position,
                            const Quat* rotation);
    GameObject* copyTree(const GameObject& original, Transform* parent, class ObjectMap& map);

    struct PendingDestroy
    {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    struct System
    {
        SystemId id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false; // while systems run; dropped when they finish
    };

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;
    // Parallel to components: set for a started part without Update,
    // LateUpdate or routines, which the frame passes without reading it.
    std::vector<uint8_t> resting;
    std::vector<PendingDestroy> pendingDestroy;
    // Held by pointer: a system may add systems while it runs.
    std::vector<std::unique_ptr<System>> systems;
    int systemsRunning = 0;
    bool systemRemoved = false;
    bool destroyedSinceCompact = false;
    std::vector<std::function<void()>> afterRelease;
    SystemId nextSystemId = 1;
    uint64_t nextOrder = 1;
    SceneLoader sceneLoader;
    std::string activeScene;
    std::string pendingScene;
    std::chrono::steady_clock::time_point frameStart;
    bool inFrame = false;
    bool tearingDown = false;
    bool loadingScene = false;
    // In the order made.
    std::vector<std::pair<const void*, std::unique_ptr<WorldService>>> services;
};

// Shorthands for game code on the current world.
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr)
{
    return World::Current()->Instantiate(original, parent);
}
inline void Destroy(GameObject* object, float delaySeconds = 0.0f)
{
    if (object && object->GetWorld())
        object->GetWorld()->Destroy(object, delaySeconds);
}
inline void Destroy(Component* component, float delaySeconds = 0.0f)
{
    if (component && component->GetGameObject() && component->GetGameObject()->GetWorld())
        component->GetGameObject()->GetWorld()->Destroy(component, delaySeconds);
}

} // namespace qg
