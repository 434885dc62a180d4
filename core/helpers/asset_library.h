#pragma once

#include "core/helpers/game_object_pool.h"
#include "core/helpers/pooled_object.h"
#include "engine/assets/template.h"
#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qg
{

class ComponentRegistry;
class ResourceStore;

// The level's cache of object templates by resource path, and the pools of
// pooled objects, one per template. Lives on the level driver's object and
// ends with the level scene.
class AssetLibrary : public Component
{
public:
    QG_COMPONENT(AssetLibrary)
    static constexpr const char* EFFECTS_LAYER_NAME = "Effects & Projectiles";
    static constexpr float FX_LIFE_DURATION = 4.0f;
    static constexpr const char* BASE_PATH = "Models/";

    AssetLibrary() = default;
    // A copy takes the settings only, not the cache or the pools.
    AssetLibrary(const AssetLibrary& other) : Component(other), pathsToLoad(other.pathsToLoad) {}

    // Registers "AssetLibrary" (pathsToLoad) and the pooled-object parts.
    static void RegisterComponents(ComponentRegistry& registry);

    // Template paths below BASE_PATH loaded by InitLibrary.
    std::vector<std::string> pathsToLoad;

    // Creates the cache and the "Effects & Projectiles" container, then
    // preloads pathsToLoad. The library made last is the current one.
    void InitLibrary();
    // The template cached under path, else loads basePath + path and caches
    // it under path; null (with an error) when there is none.
    GameObject* Get(const std::string& path, const std::string& basePath = BASE_PATH);
    // As Get, for paths named by game data: a path nothing serves logs one
    // warning and is remembered as missing, so later asks are quiet.
    GameObject* Find(const std::string& path, const std::string& basePath = BASE_PATH);
    // Get(basePath + name, BASE_PATH) for each name; a missing one leaves its slot null.
    std::vector<GameObject*> GetAllFromFolder(const std::string& basePath,
                                              const std::vector<std::string>& names);
    // A one-shot copy at position under the container, destroyed after lifeTime seconds.
    GameObject* GetPrefab(const GameObject* original, const Vec3& position, float lifeTime);
    // Lends an object of the template's pool at position, under parent (none
    // means the container). The path form takes a full resource path.
    PooledObject* GetPrefabFromPool(const std::string& path, const Vec3& position,
                                    Transform* parent = nullptr);
    PooledObject* GetPrefabFromPool(const GameObject* original, const Vec3& position,
                                    Transform* parent = nullptr);
    // The ground slam effect of the current library at position.
    static void FXGroundSlam(const Vec3& position);

    static AssetLibrary* Current();
    // The current library's template at path below "Models/"; null without a
    // library or a path (and, with an error, when nothing is found).
    static GameObject* TemplateAt(const std::string& path);
    Transform* EffectsParent() const;
    // Templates come from this store; the shared one unless set.
    void SetResourceStore(ResourceStore* store) { resources = store; }

    void OnDestroy() override;

private:
    std::shared_ptr<Template> loadTemplate(const std::string& fullPath);

    std::unordered_map<std::string, std::shared_ptr<Template>> hash; // a null entry: preloaded, missing
    // Paths a Get found nothing at, told of once: they are asked for again and
    // again, every frame some of them.
    std::unordered_set<std::string> missingTold;
    std::map<const GameObject*, std::unique_ptr<GameObjectPool>> pools;
    Ref<GameObject> effectsParent;
    ResourceStore* resources = nullptr;
};

} // namespace qg
