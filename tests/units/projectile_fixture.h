#pragma once

#include "test_paths.h"
#include "units/unit_fixture.h"

#include "core/helpers/asset_library.h"
#include "core/sound/sound_manager.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_components.h"
#include "engine/render/backend/render_types.h"
#include "units/attack/attacking_object_range.h"
#include "units/buffs/buff_components.h"
#include "units/projectiles/projectile.h"
#include "units/projectiles/projectile_components.h"

#include <filesystem>

namespace qg::test
{

// Units in a world with a level's asset library over the shipped templates,
// and projectile templates made in code.
class ProjectileTest : public UnitTest
{
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        AssetLibrary::RegisterComponents(registry);
        SoundManager::RegisterComponents(registry);
        RegisterPhysicsComponents(registry);
        RegisterRenderComponents(registry);
        RegisterProjectileComponents(registry);
        RegisterBuffComponents(registry);
        RegisterAssetTypes(store, registry);
        store.SetDataDir(std::filesystem::path(QG_SOURCE_DATA));
        library = world->CreateObject("Game")->AddComponent<AssetLibrary>();
        library->SetResourceStore(&store);
        library->InitLibrary();
        units->SetHero(nullptr);
        // A shot takes its first step with the last frame's time.
        Frame();
    }
    void TearDown() override
    {
        shots.clear();
        UnitTest::TearDown();
    }

    // A projectile template of kind T with a trigger box.
    template <class T> GameObject& Shot(const std::string& name = "Shot")
    {
        auto& root = *shots.emplace_back(std::make_unique<GameObject>(name));
        root.AddComponent<T>();
        root.AddComponent<BoxCollider>()->SetTrigger(true);
        return root;
    }
    // A unit with a body, controller and life; an enemy carries a ranged attacker.
    GameObject* Unit(const std::string& name, const Vec3& at, bool hero = false)
    {
        UnitKind kind;
        kind.moving = true;
        kind.controller = true;
        kind.attackable = true;
        kind.hero = hero;
        kind.enemy = !hero;
        GameObject& t = Template(name, kind);
        if (!hero)
            t.AddComponent<AttackingObjectRange>();
        GameObject* unit = Spawn(t, at);
        if (hero)
            units->SetHero(unit);
        return unit;
    }
    template <class T> T* Lend(GameObject& shotTemplate, const Vec3& at)
    {
        return dynamic_cast<T*>(library->GetPrefabFromPool(&shotTemplate, at));
    }
    static AttackingObject* Attacker(GameObject* unit) { return unit->GetComponent<AttackingObjectRange>(); }
    static Attackable* Life(GameObject* unit) { return unit->GetComponent<Attackable>(); }

    LogCapture log;
    ComponentRegistry registry;
    ResourceStore store;
    AssetLibrary* library = nullptr;
    std::vector<std::unique_ptr<GameObject>> shots;
};

} // namespace qg::test
