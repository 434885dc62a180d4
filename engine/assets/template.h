#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/scene/game_object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qg
{

class ResourceStore;

// An object tree that lives outside every world: what a template file loads
// into. Its objects are never awoken; World::Instantiate(Root()) makes a
// live deep copy whose references to the template's own objects point at
// the copy's objects. Templates are loaded through the ResourceStore by
// resource path ("Models/Gameitems/HealthItems/HealthGlobe" is the file
// templates/Models/Gameitems/HealthItems/HealthGlobe.xml) and shared.
class Template
{
public:
    explicit Template(std::string path = {}, std::string rootName = {});
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // Template by resource path from the shared store; null (with a warning)
    // when nothing serves it.
    static std::shared_ptr<Template> Load(const std::string& path);
    static std::shared_ptr<Template> Load(ResourceStore& store, const std::string& path);

    const std::string& Path() const { return path; }
    // The last name of a resource path: "Models/Chest" gives "Chest".
    static std::string NameOfPath(const std::string& path);
    GameObject& Root() { return *objects.front(); }
    const GameObject& Root() const { return *objects.front(); }

    // A new object of this template under parent (an object of this
    // template; null means the root).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of original (of any tree) and its children under parent, with
    // references into the copied tree remapped; returns the copy. With into
    // (an object of this template), that object takes the original's
    // settings and gains its components and children instead.
    GameObject* CopyTree(const GameObject& original, GameObject* parent, GameObject* into = nullptr);
    // A copy of this whole template under a new path.
    std::unique_ptr<Template> Copy(std::string newPath) const;
    // Whether object belongs to this template.
    bool Owns(const GameObject* object) const;

    template <class T> T* GetComponent() const { return Root().GetComponent<T>(); }
    // Root and children, inactive ones included, depth first.
    template <class T> std::vector<T*> GetComponentsInChildren() const
    {
        return Root().GetComponentsInChildren<T>(true);
    }
    // Box around the non-trigger colliders of the root and its children.
    std::optional<Bounds> ColliderBounds() const { return qg::ColliderBounds(Root()); }

private:
    GameObject* copyInto(const GameObject& original, GameObject* parent, class ObjectMap& map,
                         GameObject* into);

    std::string path;
    std::vector<std::unique_ptr<GameObject>> objects; // the root first
};

} // namespace qg
