/*
 * Sets up the services that unit tests need and steps them frame by frame. A test builds an object
 * template from a UnitKind, spawns copies of it into the world and advances them with Frame or
 * Frames, while an owner component passes the component callbacks on to the unit's body. The grid,
 * path finder and registry reach other code through the test scope. SetUp also changes global
 * state, namely the clock and the path finder's threading switch, which TearDown puts back.
 */
#pragma once

#include "core/helpers/custom_time.h"
#include "enemies/enemy.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_scope.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/hero/player_moving_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"
#include "world/scenery/doodad_manager.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qg::test
{

// Drives a unit's body the way an owner part does.
struct UnitOwner : Component
{
    QG_COMPONENT(UnitOwner)
    StandingObject* body() const { return GetComponent<StandingObject>(); }
    void Awake() override { body()->AwakeUnit(); }
    void Start() override { body()->StartUnit(); }
    void Update() override
    {
        // A dead body gets no more updates, but OnDestroy still reaches it.
        if (!body()->IsDead())
            body()->UpdateUnit();
    }
    void OnDestroy() override
    {
        // Only this callback checks for a missing body. The others dereference it straight away,
        // so the owner must sit on an object that has a StandingObject.
        if (StandingObject* b = body())
            b->DestroyUnit();
    }
};

struct UnitKind
{
    bool moving = false;
    bool controller = false;
    bool attackable = false;
    bool enemy = false;
    // Wins over moving: a hero gets a PlayerMovingObject whatever moving says, and a Player as
    // well.
    bool hero = false;
    float gridRadius = 0.5f;
};

// A level's unit services without a level driver: a walkability window over
// cells 0..29 (world 0..12), a path finder without its thread and a registry.
class UnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::Reset();
        // Set before the Pathfinder is built. The switch is global, so it outlives this test
        // unless TearDown turns it back on.
        Pathfinder::useThreading = false;
        grid.CreateNewGrid(Vec2(15, 15));
        finder = std::make_unique<Pathfinder>(grid);
        world = std::make_unique<World>();
        // The flat ground and the scenery grid of a level.
        scope = std::make_unique<TestScope>(*world);
        scope->level.Own(std::make_unique<TerrainManager>());
        scope->level.Own(std::make_unique<DoodadManager>());
        scope->level.Provide<GridManager>(grid);
        // Built from the scope's level, so it has to come after the scope.
        units = std::make_unique<UnitManager>(scope->level);
        scope->level.Provide<UnitManager>(*units);
        scope->level.Provide<Pathfinder>(*finder);
        CustomTime::Instance();
    }
    void TearDown() override
    {
        // The scope was built on the world and so goes first. The registry, finder and grid stay
        // alive while the world is destroyed.
        scope.reset();
        world.reset();
        // Root and model are each held by their own unique_ptr, so the link between them is cut
        // before the vector destroys either.
        for (auto& t : templates)
            t.model->GetTransform().SetParent(nullptr);
        Pathfinder::useThreading = true;
        Time::Reset();
    }

    // An object template: model child tagged "Model", part table, action
    // holder, body and the owner last.
    GameObject& Template(const std::string& name, const UnitKind& kind = {})
    {
        TemplateObject t{std::make_unique<GameObject>(name), std::make_unique<GameObject>("Model")};
        t.model->SetTag("Model");
        t.model->GetTransform().SetParent(&t.root->GetTransform());
        GameObject& root = *t.root;
        root.AddComponent<MonoHolder>();
        root.AddComponent<InteractiveObject>();
        if (kind.controller)
            root.AddComponent<CharacterController>()->SetRadius(0.3f);
        StandingObject* body = kind.hero     ? root.AddComponent<PlayerMovingObject>()
                               : kind.moving ? root.AddComponent<MovingObject>()
                                             : root.AddComponent<StandingObject>();
        if (kind.hero)
            root.AddComponent<Player>();
        body->gridRadius = kind.gridRadius;
        if (kind.attackable)
            root.AddComponent<Attackable>();
        if (kind.enemy)
            root.AddComponent<Enemy>();
        root.AddComponent<UnitOwner>();
        templates.push_back(std::move(t));
        // The object lives on the heap, so this reference stays valid when templates grows.
        return root;
    }
    GameObject* Spawn(const GameObject& tmpl, const Vec3& position)
    {
        return world->Instantiate(tmpl, position, Quat(1, 0, 0, 0));
    }
    // One frame of the level loop: the parts, then the registry.
    void Frame(float seconds = 1.0f / 30.0f)
    {
        world->Step(seconds);
        units->UpdateUnit();
    }
    void Frames(int count, float seconds = 1.0f / 30.0f)
    {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    // Walks the 30 by 30 window from the grid's start and compares owner pointers, so tiles held
    // by other units are not counted.
    int BlockedBy(const StandingObject* unit) const
    {
        int n = 0;
        const Grid& g = grid.GetGrid();
        for (int x = 0; x < 30; ++x)
            for (int y = 0; y < 30; ++y)
                if (g.GetTileAt(g.Start() + Vec2(x, y)).Owner() == unit)
                    ++n;
        return n;
    }

    struct TemplateObject
    {
        std::unique_ptr<GameObject> root;
        std::unique_ptr<GameObject> model;
    };
    std::vector<TemplateObject> templates;
    // Members are destroyed in reverse order, so the grid outlives the finder that was built on
    // it.
    GridManager grid;
    std::unique_ptr<Pathfinder> finder;
    std::unique_ptr<UnitManager> units;
    std::unique_ptr<World> world;
    std::unique_ptr<TestScope> scope;
};

} // namespace qg::test
