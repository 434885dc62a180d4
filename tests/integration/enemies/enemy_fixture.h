#pragma once

#include "enemies/enemy.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/follow_behaviour.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/assets/template_file.h"
#include "engine/render/backend/render_types.h"
#include "engine/scene/layers.h"
#include "game/game_components.h"
#include "test_paths.h"
#include "tests/units/unit_fixture.h"
#include "units/attack/attacking_object.h"
#include "units/parts/interactive_object.h"
#include "world/monsters/monster_template.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace qg::test
{

// A flat level without a level driver: the hero at a chosen place and
// enemies made from the shipped templates, driven by their own root parts.
// The walkability window covers world 0..12 on both axes.
class EnemyLevel : public UnitTest
{
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        if (!registry.Has("Camera"))
            RegisterRenderComponents(registry);
        RegisterGameComponents(registry);
        world->CreateObject("Enemies");
        world->CreateObject("DeadEnemies");
        world->CreateObject("Doodads");
        GameObject& heroTemplate =
            Template("Hero", {.moving = true, .controller = true, .attackable = true, .hero = true});
        hero = Spawn(heroTemplate, Vec3(6.0f, 0.0f, 6.0f));
        units->SetHero(hero);
        heroLife()->maxLife = heroLife()->curLife = 10000.0f;
    }
    void TearDown() override
    {
        scope.reset();
        world.reset();
        loaded.clear();
        UnitTest::TearDown();
    }

    // The shipped template at that resource path below "Models/".
    const GameObject& Shipped(const std::string& path)
    {
        auto made = TemplateFile::Load(std::string(QG_SOURCE_DATA) + "/templates/Models/" + path + ".xml",
                                       "Models/" + path, store, registry);
        EXPECT_TRUE(made) << path;
        loaded.push_back(made);
        return made->Root();
    }
    // The shipped template with one piece of its text replaced: a variant.
    const GameObject& Variant(const std::string& path, const std::string& from, const std::string& to)
    {
        std::ifstream file(std::string(QG_SOURCE_DATA) + "/templates/Models/" + path + ".xml");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        auto made = TemplateFile::Parse(path + ".xml", text, "Models/" + path + "Variant", store, registry);
        EXPECT_TRUE(made) << path;
        loaded.push_back(made);
        return made->Root();
    }
    // An enemy of that template at the position, with no hesitation before a
    // chase.
    Enemy* Place(const std::string& path, const Vec3& position) { return Place(Shipped(path), position); }
    Enemy* Place(const GameObject& tmpl, const Vec3& position)
    {
        auto* enemy = static_cast<Enemy*>(units->SpawnEnemy(tmpl, position));
        EXPECT_NE(enemy, nullptr);
        if (!enemy)
            return nullptr;
        follow(*enemy)->maxWaitTime = -1.0f;
        return enemy;
    }
    // A monster of that template waiting at the position; the registry
    // spawns it within its spawning distance of the hero.
    std::shared_ptr<MonsterTemplate> Waiting(const std::string& path, const Vec3& position)
    {
        auto monster = std::make_shared<MonsterTemplate>();
        monster->model = const_cast<GameObject*>(&Shipped(path));
        monster->modelPath = path;
        monster->position = position;
        LevelUnits::TemplateList list = units->Templates();
        list.push_back(monster);
        units->SetTemplates(std::move(list));
        return monster;
    }
    // The live enemy of a spawned template, made to follow at once.
    Enemy* Live(const MonsterTemplate& monster)
    {
        GameObject* object = monster.spawnedObject.Get();
        Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
        if (enemy && enemy->Components()->movingObject)
            follow(*enemy)->maxWaitTime = -1.0f;
        return enemy;
    }
    static FollowBehaviour* follow(const Enemy& enemy) { return enemy.GetComponent<FollowBehaviour>(); }
    static ActionState action(const Enemy& enemy)
    {
        return enemy.GetComponent<InteractiveObject>()->CurrentAction();
    }
    Attackable* heroLife() const { return hero->GetComponent<Attackable>(); }
    void MoveHero(const Vec3& position) { hero->GetTransform().SetPosition(position); }

    // One frame of the level loop: the path worker answers at its fixed
    // point, then the parts and the registry run.
    void Tick(float seconds = 1.0f / 30.0f)
    {
        finder->workOnPaths();
        Frame(seconds);
    }
    // The actions of the enemy over that many frames, each run of equal
    // actions once.
    std::vector<ActionState> Actions(const Enemy& enemy, int frames)
    {
        std::vector<ActionState> seen;
        for (int i = 0; i < frames; ++i)
        {
            Tick();
            if (seen.empty() || seen.back() != action(enemy))
                seen.push_back(action(enemy));
        }
        return seen;
    }

    ComponentRegistry registry;
    ResourceStore store;
    std::vector<std::shared_ptr<qg::Template>> loaded;
    GameObject* hero = nullptr;
};

} // namespace qg::test
