#include "world/lights/light_manager.h"

#include "core/context/context.h"
#include "core/helpers/asset_library.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/render/components/light.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "world/definition/level_abstract.h"
#include "world/lights/light_tweener.h"
#include "world/services/level_driver.h"
#include "world/services/level_units.h"
#include "world/services/stand_in_cache.h"

#include <map>
#include <memory>

namespace qg
{

namespace
{

// Lights for levels whose light templates are not served: a warm sun from
// above and a soft light over the hero's head.
std::shared_ptr<Template> standInLight(const std::string& name, bool player)
{
    LogWarning("No light template Models/Lights/" + name + ", using a stand-in");
    auto made = std::make_shared<Template>("Models/Lights/" + name, name);
    GameObject& root = made->Root();
    auto* light = root.AddComponent<Light>();
    if (player)
    {
        light->type = LightType::Point;
        light->color = Color(1.0f, 0.92f, 0.8f);
        light->intensity = 1.0f;
        light->range = 12.0f;
        root.GetTransform().SetLocalPosition(Vec3(0.0f, 4.0f, 0.0f));
    }
    else
    {
        // A directional light shines the same way everywhere, so this branch sets a rotation,
        // while the point light above needs a position.
        light->type = LightType::Directional;
        light->color = Color(1.0f, 0.96f, 0.88f);
        light->intensity = 1.0f;
        light->shadows = true;
        root.GetTransform().SetLocalRotation(EulerRotation(Vec3(50.0f, -30.0f, 0.0f)));
    }
    return made;
}

} // namespace

const GameObject* LightManager::lightTemplate(const std::string& name, bool player) const
{
    const std::string path = "Lights/" + name;
    if (AssetLibrary* library = AssetLibrary::Current())
        if (const GameObject* found = library->Get(path, AssetLibrary::BASE_PATH))
            return found;
    StandInCache* standIns = scope.Get<StandInCache>();
    if (!standIns)
        return nullptr;
    // The lambda captures name and player by reference, so it may be run during this call but must
    // not be stored for later.
    return &standIns->TemplateFor("Models/Lights/" + name, [&] { return standInLight(name, player); })
                ->Root();
}

void LightManager::InitLights(const LevelAbstract& level)
{
    initGlobalLight(level.globalLight);
    initPlayerLight(level.playerLight);
}

void LightManager::initGlobalLight(const std::string& name)
{
    if (name.empty())
    {
        LogError("No Globallight set in Leveldefinition");
        return;
    }
    const GameObject* original = lightTemplate(name, false);
    if (!original)
        return;
    const LevelDriver* running = scope.Get<LevelDriver>();
    // With no running level driver the light is still created, just without a parent. The player
    // light differs: without a hero it is skipped.
    Transform* parent = running ? &running->Root() : nullptr;
    GameObject* light = World::Current()->Instantiate(*original, parent);
    light->SetName(original->Name());
    light->AddComponent<LightTweener>();
    globalLight.Reset(light);
}

void LightManager::initPlayerLight(const std::string& name)
{
    if (name.empty())
    {
        LogError("No Playerlight set in Leveldefinition");
        return;
    }
    LevelUnits* units = scope.Get<LevelUnits>();
    GameObject* hero = units ? units->HeroObject() : nullptr;
    if (!hero)
    {
        LogWarning("No hero to carry the player light " + name);
        return;
    }
    const GameObject* original = lightTemplate(name, true);
    if (!original)
        return;
    GameObject* light = World::Current()->Instantiate(*original, &hero->GetTransform());
    light->SetName(original->Name());
    light->GetTransform().SetLocalPosition(original->GetTransform().LocalPosition());
    light->AddComponent<LightTweener>();
    playerLight.Reset(light);
}

LightTweener* LightManager::GlobalLight() const
{
    // Null until the light has been created and again after Reset, so callers have to check.
    return globalLight ? globalLight->GetComponent<LightTweener>() : nullptr;
}

LightTweener* LightManager::PlayerLight() const
{
    return playerLight ? playerLight->GetComponent<LightTweener>() : nullptr;
}

void LightManager::Reset()
{
    for (Ref<GameObject>* light : {&globalLight, &playerLight})
    {
        // The object is fetched and destroyed before its reference is cleared, since the reference
        // is the only way to reach it here. A light that was never created is skipped, so Reset
        // also works before InitLights or twice in a row.
        if (GameObject* object = light->Get())
            if (World* world = object->GetWorld())
                world->DestroyImmediate(object);
        light->Reset();
    }
}

} // namespace qg
