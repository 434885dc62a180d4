/*
 * Supplies ready-made level definitions, scenery rules and monster groups, and runs the level
 * build on the calling thread. A definition stores a shape function that does nothing until Setup
 * reaches it; it then fills a section builder and copies the sections into the level. Path,
 * perforation and scenery settings are likewise held back and handed over during Setup, so they
 * must be in place before it. AttachLevel makes the builder's first step seed the global generator
 * and run that Setup, which ties the whole build to one seed.
 */
#pragma once

// Small level definitions of the tests' own, and a synchronous build driver.

#include "core/context/context.h"
#include "core/sound/sound_type.h"
#include "engine/core/random.h"
#include "world/build/level_builder.h"
#include "world/definition/level_abstract.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"
#include "world/loot/inventory.h"
#include "world/path/perforation_manager.h"
#include "world/scenery/doodad_group.h"
#include "world/terrain/terrain_texture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg::test
{

// Declared ahead of its definition because the class below uses it as a default member value.
void AddStandardScenery(LevelAbstract& level);

// A definition whose shape comes from a function; every other setup
// operation sets plain values.
class TestLevel : public LevelAbstract
{
public:
    using Shape = std::function<void(TestLevel&)>;

    // Only stores the function; no section exists until setupShape calls it.
    TestLevel(std::string name, Shape shape) : name(std::move(name)), shape(std::move(shape)) {}

    std::string name;
    // Each operation adds its name before doing its work. Nothing here empties the list, so a
    // second Setup appends to it.
    std::vector<std::string> calls; // setup operations in the order they ran
    // What setupDoodads, setupPath and setupPerforation hand over.
    std::function<void(LevelAbstract&)> scenery = AddStandardScenery;
    // Copied into the level when setupPath runs; a change made after that has no effect on the
    // level.
    PathOptions pathSettings;
    // Null unless a test or a maker function creates it, and null is passed on as it is. The level
    // shares the object instead of copying it.
    std::shared_ptr<PerforationOptions> perforation;

protected:
    void setupFog() override { calls.push_back("fog"); }
    void setupTextures() override
    {
        calls.push_back("textures");
        // The textures carry the numbers 0 to 6, each used once, so a test can tell which one a
        // node received.
        baseTexture = std::make_shared<TerrainTexture>(0, 1.0f, Vec2(0, 0), true, SoundType::Custom);
        naturalTextures = {std::make_shared<TerrainTexture>(1, 0.45f, Vec2(1, 0), false, SoundType::Custom),
                           std::make_shared<TerrainTexture>(2, 0.55f, Vec2(2, 0), false, SoundType::Custom)};
        manmadeTextures = {std::make_shared<TerrainTexture>(3, 0.6f, Vec2(3, 0), false, SoundType::Custom)};
        pathTextureNatural = std::make_shared<TerrainTexture>(4, 0.0f, Vec2(4, 0), false, SoundType::Custom);
        pathTextureManmade = std::make_shared<TerrainTexture>(5, 0.0f, Vec2(5, 0), false, SoundType::Custom);
        chestGroundTexture = std::make_shared<TerrainTexture>(6, 0.0f, Vec2(6, 0), false, SoundType::Custom);
        // Terrain heights then lie between -2.5 and 2.5.
        heightFactor = 5.0f;
        heightPersistence = 0.5f;
    }
    void setupLiquid() override { calls.push_back("liquid"); }
    void setupDrops() override { calls.push_back("drops"); }
    void setupDoodads() override
    {
        calls.push_back("doodads");
        // Calling an empty std::function throws, so this check lets a test clear the member to get
        // a level without scenery.
        if (scenery)
            scenery(*this);
    }
    void setupPath() override
    {
        calls.push_back("path");
        pathOptions = pathSettings;
    }
    void setupPerforation() override
    {
        calls.push_back("perforation");
        perforateOptions = perforation;
    }
    void setupLight() override { calls.push_back("light"); }
    void setupMusic() override { calls.push_back("music"); }
    void setupShape() override
    {
        calls.push_back("shape");
        shape(*this);
    }

private:
    Shape shape;
};

// Belongs at the end of a shape, after the final Add: Last() is then the level's final section,
// and that one becomes the chest section.
inline void storeSections(TestLevel& level, const LevelSectionBuilder& builder)
{
    level.sections = builder.Sections();
    level.chestSection = builder.Last();
}

// Scenery rules of every kind the placer knows: border clusters split into
// parts, single rocks, centred camps, reachable vases and walkable foliage.
// The rules have no models (the tests run without an asset library).
inline void AddStandardScenery(LevelAbstract& level)
{
    using G = DoodadGroup;
    const auto both = MapBlockMaterial::Both;
    auto trees = std::make_shared<G>(G::Models{}, MapBlockMaterial::Natural, DoodadCategory::Tree, false, 2,
                                     2, 45, 4, 3.0f, 4.0f, false, true);
    auto rocks = std::make_shared<G>(G::Models{}, both, DoodadCategory::Rock, false, 1, 1, 12, 1, 4.0f, 1.0f,
                                     false, true);
    rocks->rotationRange = Range3(Vec3(-5.0f), Vec3(5.0f));
    auto camps = std::make_shared<G>(G::Models{}, both, DoodadCategory::Shared_Campfire, false, 8, 0, 2, 1,
                                     6.0f, 1.0f, false, true);
    camps->isCentered = true;
    auto pillars = std::make_shared<G>(G::Models{}, MapBlockMaterial::Manmade, DoodadCategory::Desert_Pillar,
                                       false, 3, 2, 6, 2, 4.0f, 5.0f, true, true);
    pillars->rotationSteps = 4;
    auto vases = std::make_shared<G>(G::Models{}, both, DoodadCategory::Vase, true, 1, 1, 8, 3, 1.5f, 2.0f,
                                     false, true);
    vases->rotationSteps = 4;
    auto foliage = std::make_shared<G>(G::Models{}, both, DoodadCategory::Foliage, true, 1, 0, 15, 3, 2.0f,
                                       3.0f, false, false);
    foliage->markedAsReachable = true;
    // Assigns the list instead of appending, so running Setup again still leaves six rules. The
    // groups are new objects on each call and are not shared between levels.
    level.doodadGroups = {trees, rocks, camps, pillars, vases, foliage};
}

// Monster groups: two regular kinds, a kind made with max 0.
inline std::shared_ptr<MonsterMob> MakeMob(const char* a, const char* b)
{
    // The first kind gets both numbers, 2 and 4. The second passes just one and leaves the other
    // at its default.
    return std::make_shared<MonsterMob>(std::vector<std::shared_ptr<MonsterUnit>>{
        std::make_shared<MonsterUnit>(a, 2, 4), std::make_shared<MonsterUnit>(b, 1)});
}

// A group of a key carrier (the first unit takes the placed item), a boss
// and a regular kind.
inline std::shared_ptr<MonsterMob> MakeBossMob()
{
    // The order of the units matters, because the key placed below goes to the first of them. The
    // third argument marks the second unit as the boss.
    auto mob = std::make_shared<MonsterMob>(std::vector<std::shared_ptr<MonsterUnit>>{
        std::make_shared<MonsterUnit>(LevelAbstract::pathBanditAxe, 1),
        std::make_shared<MonsterUnit>(LevelAbstract::pathBanditBoss, 1, 1, true),
        std::make_shared<MonsterUnit>(LevelAbstract::pathBanditSpear, 1, 3)});
    // Must follow the construction, since the item is given to a unit the group already holds.
    mob->PlaceItem(std::make_shared<items::Key>(LevelAbstract::_KeySilver));
    return mob;
}

// Three sections of plain rooms with a gate.
inline std::unique_ptr<TestLevel> MakeSmallLevel()
{
    // The lambda captures nothing and builds all templates anew, so every Setup yields fresh
    // sections.
    return std::make_unique<TestLevel>(
        "small",
        [](TestLevel& level)
        {
            LevelSectionBuilder builder(MapBlockTemplate(4, 4, 1, 0));
            builder.Add({MapBlockTemplate(3, 5, 1, 0), MapBlockTemplate(4, 3, 2, 0), MapBlockTemplate(2, 2)});
            builder.AddMob({MakeMob(LevelAbstract::pathBanditSword, LevelAbstract::pathBanditSpear)});
            MapBlockTemplate gate(2, 1);
            // Templates are copied into the list given to Add, so each field has to be set before
            // that call.
            gate.isGate = true;
            gate.connectSize = 1;
            gate.material = MapBlockMaterial::Manmade;
            MapBlockTemplate hall(5, 5, 1, 0);
            hall.material = MapBlockMaterial::Manmade;
            // A threshold of 1 levels the whole room to a single height, ring included.
            hall.heightThreshold = 1.0f;
            builder.Add({gate});
            builder.Add({hall, MapBlockTemplate(3, 3, 1, 0)});
            builder.AddMob({MakeBossMob()});
            storeSections(level, builder);
        });
}

// Chasm on several sides, dense and outlined, and a room that takes one child
// straight across.
inline std::unique_ptr<TestLevel> MakeChasmLevel()
{
    auto made = std::make_unique<TestLevel>(
        "chasm",
        [](TestLevel& level)
        {
            LevelSectionBuilder builder(MapBlockTemplate(5, 5, 1, 2));
            MapBlockTemplate corridor(2, 6, 0, 0);
            corridor.connectOnOppositeFace = true;
            // These two arguments are given per side: 1 on all four, then 2 and 0 in turn, so two
            // sides of the room differ from the other two.
            MapBlockTemplate dense(4, 4, MapBlockTemplate::SideInts{1, 1, 1, 1},
                                   MapBlockTemplate::SideInts{2, 0, 2, 0});
            dense.outlineDeeps = false;
            builder.Add({corridor, dense, MapBlockTemplate(3, 3, 1, 1)});
            // This is a setting of the section, not of a template, so it comes after the Add that
            // creates the section. It keeps the rooms in the order listed.
            builder.Last()->shuffleTemplates = false;
            builder.AddMob({MakeMob(LevelAbstract::pathSkeletonAxe, LevelAbstract::pathSkeletonClub)});
            MapBlockTemplate wide(6, 3, 2, 1);
            // One chance per side, alternating between 0.2 and 1.
            wide.connectorChances = {0.2f, 1.0f, 0.2f, 1.0f};
            builder.Add({wide, MapBlockTemplate(3, 4, 1, 0), MapBlockTemplate(2, 2, 0, 2)});
            storeSections(level, builder);
        });
    // Set on the finished object, outside the shape; setupPath picks the values up later, during
    // Setup.
    made->pathSettings.pathDistortion = 0.3f;
    made->pathSettings.closePathHoles = true;
    return made;
}

// The largest definition: six sections of five to six rooms each.
inline std::unique_ptr<TestLevel> MakeLargeLevel()
{
    auto made = std::make_unique<TestLevel>(
        "large",
        [](TestLevel& level)
        {
            LevelSectionBuilder builder(MapBlockTemplate(6, 6, 2, 0));
            for (int s = 0; s < 6; ++s)
            {
                std::vector<MapBlockTemplate> rooms;
                // Five rooms when s is even and six when it is odd, 33 in all.
                for (int r = 0; r < 5 + s % 2; ++r)
                {
                    // Sizes come from arithmetic, not from the random generator, so the definition
                    // is the same for every seed. The first size runs from 3 to 6 and the second
                    // from 3 to 7. For s = 1 and r = 2 the call is (6, 3, 1, 2), because r + s = 3
                    // is divisible by 3.
                    MapBlockTemplate room(3 + (r + s) % 4, 3 + (r * 2 + s) % 5, 1 + r % 2,
                                          (r + s) % 3 == 0 ? 2 : 0);
                    room.material = (r + s) % 2 == 0 ? MapBlockMaterial::Natural : MapBlockMaterial::Manmade;
                    room.heightThreshold = 0.5f;
                    rooms.push_back(room);
                }
                // The first room is a gate for s = 1, 3 and 5. Its connectSize is set in every
                // section, gate or not.
                rooms.front().isGate = s % 2 == 1;
                rooms.front().connectSize = 3;
                builder.Add(rooms);
                // Sections s = 0, 2 and 4 are marked for perforation.
                builder.Last()->perforate = s % 2 == 0;
                if (s == 1)
                    builder.Last()->mobMultiplier = 0.5f;
                // True for s = 0 and s = 3; the boss group with its key is added only on the last
                // turn, s = 5.
                if (s % 3 == 0)
                    builder.AddMob({MakeMob(LevelAbstract::pathTroll, LevelAbstract::pathTrollDruid),
                                    MakeMob(LevelAbstract::pathSatyrMage, LevelAbstract::pathSatyrRager)});
                if (s == 5)
                    builder.AddMob({MakeBossMob()});
            }
            storeSections(level, builder);
        });
    // The values are matched by position, so a change to the order of the PathOptions members
    // would silently change their meaning.
    made->pathSettings = {0.2f, true, true, true};
    // The pointer starts out null, so the object has to exist before its fields are set.
    made->perforation = std::make_shared<PerforationOptions>();
    made->perforation->chanceToPerforate = 0.8f;
    made->perforation->minTilesToPerforate = 3;
    made->perforation->maxTilesToPerforate = 7;
    made->perforation->minBlockSizeToPerforate = 100;
    return made;
}

// A level whose second section can never be completed: its last room's
// padding reaches past the whole grid.
inline std::unique_ptr<TestLevel> MakeImpossibleLevel()
{
    return std::make_unique<TestLevel>("impossible",
                                       [](TestLevel& level)
                                       {
                                           LevelSectionBuilder builder(MapBlockTemplate(4, 4));
                                           MapBlockTemplate unplaceable(3, 3);
                                           unplaceable.padding = 100;
                                           builder.Add({MapBlockTemplate(3, 3), unplaceable});
                                           // Without shuffling, the room that fits is tried first
                                           // and the unplaceable one stays last, so the section
                                           // gets partly built each time.
                                           builder.Last()->shuffleTemplates = false;
                                           builder.Add({MapBlockTemplate(3, 3)});
                                           storeSections(level, builder);
                                       });
}

// A builder whose step 0 seeds the generator, sets the definition up and hands
// it over, as the level driver does.
inline void AttachLevel(LevelBuilder& builder, LevelAbstract& level, uint32_t seed, int levelId = 2)
{
    // Installs the hook and returns; nothing is seeded or set up yet. The level is captured by
    // reference and must still exist when the builder runs the step, while seed and levelId are
    // copied.
    builder.SetupLevelHook = [&level, seed, levelId](LevelBuilder& b)
    {
        // Seeding comes first, so draws made during Setup depend on the seed as well. Draws made
        // between AttachLevel and this step do not matter.
        Random::Global().Seed(seed);
        level.Setup();
        b.Setup(&level, levelId);
    };
}

// Runs the build until the node field exists (through step 1).
inline void BuildLayoutAndNodes(LevelAbstract& level, uint32_t seed)
{
    // The first two steps need nothing of a level's context.
    const Context none("level");
    // The builder is gone when the function returns; what the caller inspects afterwards is held
    // by the level.
    LevelBuilder builder(none);
    AttachLevel(builder, level, seed);
    // Watches the step number instead of counting calls, so a step may take more than one call to
    // finish.
    while (builder.LevelProcessingStep() < 2)
        builder.ProcessLevelGeneration();
}

} // namespace qg::test
