#include "engine/assets/template.h"

#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/scene/object_map.h"

#include <algorithm>

namespace qg
{

Template::Template(std::string resourcePath, std::string rootName) : path(std::move(resourcePath))
{
    if (rootName.empty())
        rootName = NameOfPath(path);
    objects.push_back(std::make_unique<GameObject>(rootName.empty() ? "GameObject" : rootName));
}

std::string Template::NameOfPath(const std::string& resourcePath)
{
    size_t slash = resourcePath.find_last_of('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

Template::~Template()
{
    // Children first, so no object outlives the parent its transform names.
    while (!objects.empty())
        objects.pop_back();
}

std::shared_ptr<Template> Template::Load(const std::string& resourcePath)
{
    return Load(ResourceStore::Instance(), resourcePath);
}

std::shared_ptr<Template> Template::Load(ResourceStore& store, const std::string& resourcePath)
{
    return store.Load<Template>(resourcePath);
}

bool Template::Owns(const GameObject* object) const
{
    return std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == object; });
}

GameObject* Template::CreateObject(std::string name, GameObject* parent)
{
    if (!parent || !Owns(parent))
        parent = &Root();
    objects.push_back(std::make_unique<GameObject>(std::move(name)));
    GameObject* object = objects.back().get();
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

GameObject* Template::copyInto(const GameObject& original, GameObject* parent, ObjectMap& map,
                               GameObject* into)
{
    GameObject* copy = into ? into : CreateObject(original.Name(), parent);
    copy->SetName(original.Name());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.ActiveSelf());
    Transform& t = copy->GetTransform();
    t.SetLocalPosition(original.GetTransform().LocalPosition());
    t.SetLocalRotation(original.GetTransform().LocalRotation());
    t.SetLocalScale(original.GetTransform().LocalScale());
    map.Add(&original, copy);
    for (const auto& component : original.Components())
    {
        std::unique_ptr<Component> cloned = component->Clone();
        if (!cloned)
        {
            LogWarning(std::string("Component ") + component->TypeName() + " on " + original.Name() +
                       " cannot be copied and was left out");
            continue;
        }
        map.Add(component.get(), cloned.get());
        copy->AddComponentInstance(std::move(cloned));
    }
    for (Transform* child : original.GetTransform().Children())
        copyInto(*child->GetGameObject(), copy, map, nullptr);
    return copy;
}

GameObject* Template::CopyTree(const GameObject& original, GameObject* parent, GameObject* into)
{
    if (into && !Owns(into))
        into = nullptr;
    ObjectMap map;
    GameObject* copy = copyInto(original, parent, map, into);
    // Components outside the copy find none of their references in the map.
    for (const auto& object : objects)
        for (const auto& component : object->Components())
            component->RemapReferences(map);
    return copy;
}

std::unique_ptr<Template> Template::Copy(std::string newPath) const
{
    auto copy = std::make_unique<Template>(std::move(newPath), Root().Name());
    copy->CopyTree(Root(), nullptr, &copy->Root());
    return copy;
}

} // namespace qg
