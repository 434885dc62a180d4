/*
 * Caches templates by path and hands out copies of them, either one-shot or lent from a pool.
 * InitLibrary comes first: it makes the container, makes this library the current one and preloads
 * pathsToLoad. After that Get and Find fill the same cache on demand, and GetPrefabFromPool leads
 * from a template to the pool keyed by its address. The static calls TemplateAt and FXGroundSlam
 * reach the instance through Current and do nothing without one.
 */
#include "core/helpers/asset_library.h"

#include "core/helpers/game_object_factory.h"
#include "core/helpers/particles_pooled_object.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace qg
{

namespace
{
Ref<AssetLibrary>& currentLibrary()
{
    static Ref<AssetLibrary> current;
    return current;
}
} // namespace

void AssetLibrary::RegisterComponents(ComponentRegistry& registry)
{
    registry.Register<AssetLibrary>("AssetLibrary").Field("pathsToLoad", &AssetLibrary::pathsToLoad);
    registry.Register<PooledObject>("PooledObject");
    registry.Register<ParticlesPooledObject>("ParticlesPooledObject");
}

AssetLibrary* AssetLibrary::Current()
{
    return currentLibrary().Get();
}

GameObject* AssetLibrary::TemplateAt(const std::string& path)
{
    AssetLibrary* library = Current();
    return library && !path.empty() ? library->Get(path) : nullptr;
}

// Null before InitLibrary has made the container, and again once the container is destroyed, since
// the Ref does not keep it alive. Callers treat null as no parent.
Transform* AssetLibrary::EffectsParent() const
{
    GameObject* container = effectsParent.Get();
    return container ? &container->GetTransform() : nullptr;
}

std::shared_ptr<Template> AssetLibrary::loadTemplate(const std::string& fullPath)
{
    ResourceStore& store = resources ? *resources : ResourceStore::Instance();
    return store.TryLoad<Template>(fullPath);
}

void AssetLibrary::InitLibrary()
{
    hash.clear();
    pools.clear();
    // The world this component's object lives in comes first; the current world serves only when
    // the component has no object or the object no world.
    World* world =
        GetGameObject() && GetGameObject()->GetWorld() ? GetGameObject()->GetWorld() : World::Current();
    if (world)
        effectsParent = world->CreateObject(EFFECTS_LAYER_NAME);
    currentLibrary() = this;
    for (const std::string& path : pathsToLoad)
    {
        // A path listed twice is loaded, and warned about, only once.
        if (hash.count(path))
            continue;
        std::shared_ptr<Template> loaded = loadTemplate(BASE_PATH + path);
        if (!loaded)
            LogWarning("No object found at " + std::string(BASE_PATH) + path);
        // Stored even when null, so that a later Get or Find for this path returns null without
        // another load or message.
        hash[path] = loaded;
    }
}

GameObject* AssetLibrary::Get(const std::string& path, const std::string& basePath)
{
    // The key is path alone, without basePath: once an entry exists it answers for every base. A
    // null entry is a known miss and ends here.
    if (auto it = hash.find(path); it != hash.end())
        return it->second ? &it->second->Root() : nullptr;
    if (std::shared_ptr<Template> loaded = loadTemplate(basePath + path))
    {
        hash[path] = loaded;
        return &loaded->Root();
    }
    // A failed load leaves no cache entry, so the next Get asks the store again. Only the message
    // is held back: insert reports true just the first time a full path is added.
    if (missingTold.insert(basePath + path).second)
        LogError("No object found at " + basePath + path);
    return nullptr;
}

GameObject* AssetLibrary::Find(const std::string& path, const std::string& basePath)
{
    if (auto it = hash.find(path); it != hash.end())
        return it->second ? &it->second->Root() : nullptr;
    std::shared_ptr<Template> loaded = loadTemplate(basePath + path);
    if (!loaded)
        LogWarning("No object found at " + basePath + path);
    // Unlike Get, this records the miss as a null entry, which ends the search for this path in
    // both methods.
    hash[path] = loaded;
    return loaded ? &loaded->Root() : nullptr;
}

std::vector<GameObject*> AssetLibrary::GetAllFromFolder(const std::string& basePath,
                                                        const std::vector<std::string>& names)
{
    std::vector<GameObject*> out;
    out.reserve(names.size());
    for (const std::string& name : names)
        out.push_back(Get(basePath + name, BASE_PATH));
    return out;
}

GameObject* AssetLibrary::GetPrefab(const GameObject* original, const Vec3& position, float lifeTime)
{
    GameObject* object = GameObjectFactory::Instantiate(original, position, Quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!object)
        return nullptr;
    if (Transform* container = EffectsParent())
        object->GetTransform().SetParent(container);
    if (World* world = object->GetWorld())
        world->Destroy(object, lifeTime);
    return object;
}

PooledObject* AssetLibrary::GetPrefabFromPool(const std::string& path, const Vec3& position,
                                              Transform* parent)
{
    GameObject* original = Get(path, "");
    return original ? GetPrefabFromPool(original, position, parent) : nullptr;
}

PooledObject* AssetLibrary::GetPrefabFromPool(const GameObject* original, const Vec3& position,
                                              Transform* parent)
{
    if (!original)
        return nullptr;
    if (!parent)
        parent = EffectsParent();
    // The lookup adds an empty slot for a new template, and the pool is built in it on first use.
    // That first call's parent becomes the pool's own parent.
    auto& pool = pools[original];
    if (!pool)
        pool = std::make_unique<GameObjectPool>(original, parent);
    auto* object = dynamic_cast<PooledObject*>(pool->Pop(position));
    if (!object)
        return nullptr;
    Transform* transform = object->GetTransform();
    // The pool puts new objects under the parent it was built with. If that was A and this call
    // names B, the object has to be moved here.
    if (transform->Parent() != parent)
        transform->SetParent(parent);
    return object;
}

void AssetLibrary::FXGroundSlam(const Vec3& position)
{
    if (AssetLibrary* library = Current())
        library->GetPrefabFromPool("Effects/Attacks/GroundSlam", position, library->EffectsParent());
}

void AssetLibrary::OnDestroy()
{
    LogMessage("Unload AssetLibrary");
    hash.clear();
    // Ending a pool runs its destructor, which takes its handlers off objects that live on.
    pools.clear();
}

} // namespace qg
