#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qg
{

class GameObject;
class Transform;
class Collider;
class ObjectMap;
struct ControllerHit;

// Base of every behaviour attached to a GameObject. The lifecycle hooks run
// as the World's frame order says: Awake when the object is first active,
// OnEnable/OnDisable with its activity, Start before the first Update,
// OnDestroy at deferred destruction.
class Component : public Tracked
{
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* GetGameObject() const { return owner; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty hooks mark the type as having none, so that the frame stops
    // calling them: an override never calls these.
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&, float /*stepSeconds*/) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnControllerHit(const ControllerHit&) {}

    // A copy for instantiation; types that can be copied declare
    // QG_COMPONENT(Type). The copy's references still point into the
    // original tree until RemapReferences runs with the original-to-copy map.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void RemapReferences(const ObjectMap&) {}
    virtual const char* TypeName() const { return "Component"; }

    // Routines end when the component is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id) { routines.Stop(id); }
    void StopAllRoutines() { routines.StopAll(); }
    bool IsRoutineRunning(RoutineId id) const { return routines.IsRunning(id); }
    RoutineSet& Routines() { return routines; }

    // Named handlers, reached by GameObject::SendMessage (animation events).
    using MessageHandler = std::function<void(std::string_view argument)>;
    void RegisterHandler(std::string name, MessageHandler handler);
    bool HandleMessage(std::string_view name, std::string_view argument);

    // Helpers that forward to the owning object.
    template <class T> T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false; // OnEnable ran without a matching OnDisable
    bool destroyPending = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    uint64_t order = 0;
    RoutineSet routines;
    std::unordered_map<std::string, MessageHandler> handlers;
};

// clang-format off
#define QG_COMPONENT(Type)                                                                                   \
    std::unique_ptr<::qg::Component> Clone() const override { return std::make_unique<Type>(*this); }       \
    const char* TypeName() const override { return #Type; }
// clang-format on

} // namespace qg
