// The spawner variant of the prop groups: its props carry the group's spawn
// settings to the made object's mob spawner, and their section to its quest item.

#include "enemies/spawners/mob_spawner.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/quests/spawner_group.h"
#include "levels/quests/spawner_item.h"
#include "world/layout/level_section.h"
#include "world/scenery/doodad_tile.h"

#include <gtest/gtest.h>

#include <memory>

namespace qg
{
namespace
{

// Checks how spawn settings travel from a prop group to a live object. The group makes a prop
// template for a tile, the template carries the settings and the section, and assignCustomValues
// writes them into the parts of an object instantiated from the model. GoogleTest makes a new
// fixture for each test, so every test has a world and tile of its own, while the random source is
// shared.
class SpawnerGroups : public ::testing::Test
{
protected:
    SpawnerGroup Group(GameObject* model)
    {
        // The first four arguments are the spawn settings: radius, number of enemies, interval and
        // enemy paths. The rest are those of a plain DoodadGroup.
        return SpawnerGroup(6.0f, 4, 2.5f, {"Units/Enemys/Trolls/Troll", "Units/Enemys/Trolls/Wartroll"},
                            {model}, MapBlockMaterial::Natural, DoodadCategory::Trap, true, 2, 0, 1, 1, 5.0f,
                            20.0f, false, true);
    }
    std::unique_ptr<World> world = std::make_unique<World>();
    DoodadTile tile{Vec2(10.0f, 20.0f), Vec2(10.0f, 20.0f), MapCell()};
};

TEST_F(SpawnerGroups, APlacedSpawnerTakesTheGroupsSettingsAndSection)
{
    // The parts go onto the model first, so that the object instantiated from it below has them to
    // receive the settings.
    GameObject* model = world->CreateObject("Spawner");
    model->AddComponent<MobSpawner>();
    model->AddComponent<SpawnerItem>();
    SpawnerGroup group = Group(model);
    LevelSection section(3, 0, {});
    // Set before the template is made, because the template takes its section from the group at
    // that moment.
    group.populatedSection = &section;

    std::shared_ptr<DoodadTemplate> made = group.generateDoodadTemplate(tile);
    // The cast gives null if the group made a plain prop. The raw pointer is good only as long as
    // made holds the template.
    auto* prop = dynamic_cast<SpawnerTemplate*>(made.get());
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->gameObject, model);
    EXPECT_EQ(prop->section, &section);
    EXPECT_FLOAT_EQ(prop->RangeRadius(), 6.0f);
    EXPECT_EQ(prop->NumOfEnemysToSpawn(), 4);
    EXPECT_FLOAT_EQ(prop->SpawnInterval(), 2.5f);
    EXPECT_EQ(prop->EnemyAssetPaths().size(), 2u);

    GameObject* instance = world->Instantiate(*model);
    prop->assignCustomValues(*instance);
    const MobSpawner* spawner = instance->GetComponent<MobSpawner>();
    EXPECT_EQ(spawner->paths, prop->EnemyAssetPaths());
    EXPECT_EQ(spawner->numOfMobsToSpawn, 4);
    EXPECT_FLOAT_EQ(spawner->rangeRadius, 6.0f);
    EXPECT_FLOAT_EQ(spawner->spawnInterval, 2.5f);
    ASSERT_NE(instance->GetComponent<SpawnerItem>()->Section(), nullptr);
    EXPECT_EQ(instance->GetComponent<SpawnerItem>()->Section().get(), &section);
}

// The base prop's draws come first, then the spawner prop's own: the model
// pick and two props' offsets, rotations and yaws.
TEST_F(SpawnerGroups, MakingAPropDrawsTheBasePropAndThenTheSpawnerProp)
{
    GameObject* model = world->CreateObject("Spawner");
    SpawnerGroup group = Group(model);
    // Repeats the plain arguments of Group, so that both groups draw alike for the same prop.
    DoodadGroup plain({model}, MapBlockMaterial::Natural, DoodadCategory::Trap, true, 2, 0, 1, 1, 5.0f, 20.0f,
                      false, true);
    Random& rng = Random::Global();
    // Draws are counted as differences of a running total, so the test needs no seed and earlier
    // draws do not matter.
    uint64_t before = rng.Draws();
    plain.generateDoodadTemplate(tile);
    const uint64_t plainDraws = rng.Draws() - before;
    before = rng.Draws();
    group.generateDoodadTemplate(tile);
    // A plain prop takes one model pick and some further draws; the spawner repeats the further
    // draws but not the pick. If the plain prop took 7, the spawner would take 1 + 2 * 6 = 13,
    // which is 2 * 7 - 1.
    EXPECT_EQ(rng.Draws() - before, 2 * plainDraws - 1) << "one model pick, two props";
}

TEST_F(SpawnerGroups, AnObjectWithoutSpawnerPartsIsLeftAsItIs)
{
    GameObject* model = world->CreateObject("Rock");
    SpawnerGroup group = Group(model);
    std::shared_ptr<DoodadTemplate> made = group.generateDoodadTemplate(tile);
    GameObject* instance = world->Instantiate(*model);
    // The model has neither a mob spawner nor a spawner item, so assigning has to cope with both
    // being absent and must not add a spawner.
    made->assignCustomValues(*instance);
    EXPECT_EQ(instance->GetComponent<MobSpawner>(), nullptr);
}

} // namespace
} // namespace qg
