/*
 * Defines the scene node that owns one Transform and a list of components, with typed lookups over
 * itself, its descendants and its parents. The lookups use dynamic_cast, so asking for a base
 * class or interface also finds derived components, and they pass over components waiting for
 * destruction. Both ways of adding a component end in attach, which sets the owner and may run
 * hooks. World, Transform and Component are friends because they share the activity and
 * destruction flags kept here.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

class World;

// Components and the transform keep raw pointers back to their object, so it must stay at one
// address for its whole life.
class GameObject : public Tracked
{
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    // Only the low five bits are kept, so the result always fits a 32-bit layer mask: 33 becomes 1
    // and -1 becomes 31.
    void SetLayer(int value) { layer = value & 31; }
    void SetLayerRecursively(int value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    // Lets pose calls be written straight on the object, so object->Position() reaches the
    // transform.
    Transform* operator->() { return &transform; }

    bool ActiveSelf() const { return activeSelf; }
    // Kept up to date whenever an activity or a parent up the chain changes.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // The world this object lives in; null for template objects.
    World* GetWorld() const { return world; }
    bool PersistsAcrossScenes() const { return persistent; }

    // The object keeps ownership of the returned component. If the object is active in a world,
    // Awake has already run on return, so values set through the pointer afterwards come too late
    // for it.
    template <class T, class... Args> T* AddComponent(Args&&... args)
    {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // The component must not be null, because attach dereferences it.
    Component* AddComponentInstance(std::unique_ptr<Component> component)
    {
        Component* raw = component.get();
        attach(std::move(component));
        return raw;
    }

    // With several matches, the one added first wins.
    template <class T> T* GetComponent() const
    {
        for (auto& c : components)
            if (!c->destroyPending)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : components)
            if (!c->destroyPending)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    // Self first, then descendants depth first; inactive ones only if asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        // Descendants of an inactive object are inactive too, so the whole branch can be given up
        // here.
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : transform.Children())
            if (T* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // The same into out (emptied first), keeping its storage: for lists made every frame.
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        out.clear();
        collectInChildren<T>(out, includeInactive);
    }
    // Self first, then up the parents.
    template <class T> T* GetComponentInParent() const
    {
        // Activity is not checked on the way up, so components on inactive parents are found as
        // well.
        for (const Transform* t = &transform; t; t = t->Parent())
            if (T* c = t->GetGameObject()->GetComponent<T>())
                return c;
        return nullptr;
    }

    // The raw list, which unlike the lookups above does not filter out components waiting for
    // destruction.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Calls the handler registered under name on every component here.
    // Returns whether any component handled it.
    bool SendMessage(std::string_view name, std::string_view argument = {});

private:
    friend class World;
    friend class Transform;
    friend class Component;
    // Appends without clearing, so that the recursion can gather a whole subtree into one vector.
    // Callers that want a fresh list empty it first.
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (auto& c : components)
            if (!c->destroyPending)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        for (Transform* child : transform.Children())
            child->GetGameObject()->collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> component);
    void hierarchyActivityChanged(bool wasActive);
    void activate();
    void deactivate();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    // Caches activeSelf combined with the parent's value. Transform::refreshHierarchy writes it,
    // and has to run after either input changes.
    bool activeInHierarchy = true;
    bool persistent = false;
    // Once set, activate does nothing and Transform::SetParent refuses this object as a new
    // parent.
    bool destroyPending = false;
    World* world = nullptr;
    uint64_t order = 0;
    // Declared before components, so it is destroyed after them and still exists while their
    // destructors run.
    Transform transform{this};
    std::vector<std::unique_ptr<Component>> components;
};

// Defined here rather than in component.h because the body needs the complete GameObject type.
template <class T> T* Component::GetComponent() const
{
    return owner ? owner->GetComponent<T>() : nullptr;
}

} // namespace qg
