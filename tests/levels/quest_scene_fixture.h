#pragma once

// The shipped level scene after its intro, with the level's own quest items
// removed, so that each test lays out its own sections, gates and switches
// around the hero and hands its quests to the level's quest manager.

#include "integration/units/level_scene_fixture.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "game/game.h"
#include "levels/quests/quest.h"
#include "levels/quests/quest_item.h"
#include "levels/quests/quest_manager.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "units/parts/unit_manager.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/terrain/terrain_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace qg::test
{

class QuestScene : public LevelScene
{
protected:
    void SetUp() override
    {
        LevelScene::SetUp();
        ASSERT_TRUE(Game::IsRunning());
        seconds(2.0f); // the intro
        hero = Game::UnitManager()->HeroObject();
        ASSERT_NE(hero, nullptr);
        // The level's own gates and switches would join the test's quests.
        while (GameObject* items = world->Find("QuestItems"))
            world->DestroyImmediate(items);
        origin = hero->GetTransform().Position();
    }

    void TearDown() override
    {
        quests.clear();
        LevelScene::TearDown();
    }

public:
    using LevelScene::seconds;

    // A section of one block covering the square of that half size around
    // the point (x and z).
    std::shared_ptr<LevelSection> section(int id, const Vec3& centre, float half)
    {
        auto made = std::make_shared<LevelSection>(id, id - 1, std::vector<MapBlockTemplate>{});
        auto block = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(3, 3, 0, 0), 0, 0);
        block->worldRect = Rect(centre.x - half, centre.z - half, 2.0f * half, 2.0f * half);
        block->section = made.get();
        made->blocks.push_back(block);
        return made;
    }

    // That far east (x) and north (z) of where the hero started.
    Vec3 at(float x, float z = 0.0f) const { return origin + Vec3(x, 0.0f, z); }

    Vec3 onGround(const Vec3& at) const
    {
        return Vec3(at.x, TerrainManager::Of(ScopeOf(world.get())).HeightAt(at), at.z);
    }

    // The object template at that point on the ground.
    GameObject* spawn(const std::string& path, std::shared_ptr<LevelSection> of, const Vec3& where)
    {
        GameObject* original = AssetLibrary::Current()->Get(path);
        EXPECT_NE(original, nullptr) << path;
        if (!original)
            return nullptr;
        GameObject* copy = world->Instantiate(*original, onGround(where), Quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (QuestItem* item = copy->GetComponent<QuestItem>())
            item->SetSection(std::move(of));
        return copy;
    }
    template <class T>
    T* spawnPart(const std::string& path, std::shared_ptr<LevelSection> of, const Vec3& where)
    {
        GameObject* made = spawn(path, std::move(of), where);
        return made ? made->GetComponent<T>() : nullptr;
    }

    void moveHero(const Vec3& to) { hero->GetTransform().SetPosition(onGround(to)); }

    // Binds the quests to the scene's quest items; the level's play frames
    // test them from now on.
    void startQuests() { Game::QuestManager()->InitQuests(quests, ScopeOf(world.get())); }

    std::string headline() const
    {
        NotificationManager* box = Game::IngameGui()->notificationManager.Get();
        return box && box->headline ? box->headline->Text() : "";
    }

    GameObject* hero = nullptr;
    Vec3 origin{0.0f};
    QuestManager::QuestList quests;
};

} // namespace qg::test
