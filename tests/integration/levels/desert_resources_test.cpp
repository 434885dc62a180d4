// Every model, unit, chest, light and reverb zone the tutorial, the desert and
// the forest levels name is served by a shipped template that reads without a
// warning.

#include "test_paths.h"

#include "core/helpers/asset_library.h"
#include "game/game_components.h"
#include "levels/desert/level_desert_castle.h"
#include "levels/desert/level_desert_dusty_paths.h"
#include "levels/desert/level_desert_library_of_stones.h"
#include "levels/forest/level_forest_of_thorns.h"
#include "levels/forest/level_forest_temple_in_the_woods.h"
#include "levels/forest/level_forest_the_magic_fountain.h"
#include "levels/tutorial/level_desert_tutorial.h"

#include "engine/assets/asset_types.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/audio/audio_components.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics_components.h"
#include "engine/render/backend/render_types.h"
#include "engine/scene/world.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// The forest's water is the water generator's stand-in surface, made where
// the level is built.
constexpr const char* forestWater = "Doodads/Deco/Forest/Water";

// Gives every level class a maker of one and the same function type, so that their addresses can
// stand together in the braced list the test loops over.
template <class L> std::unique_ptr<LevelAbstract> make()
{
    return std::make_unique<L>();
}

// Each level only goes through its Setup here; no LevelBuilder runs. The checks are EXPECTs, so
// one run lists the missing resources of all seven levels instead of ending at the first.
TEST(DesertResources, EveryNamedPathIsServedByAShippedTemplate)
{
    ComponentRegistry registry;
    RegisterGameComponents(registry);
    for (auto add : {&RegisterRenderComponents, &RegisterAudioComponents, &RegisterPhysicsComponents})
        add(registry);
    ResourceStore store;
    RegisterAssetTypes(store, registry);
    RegisterGameResources(store);
    store.SetDataDir(QG_SOURCE_DATA);
    World world;
    AssetLibrary* library = world.CreateObject("Game")->AddComponent<AssetLibrary>();
    // The library is given its store before InitLibrary, and the store already has its asset types
    // and data directory by then.
    library->SetResourceStore(&store);
    library->InitLibrary();

    for (auto maker : {&make<LevelDesertTutorial>, &make<LevelDesertDustyPaths>, &make<LevelDesertCastle>,
                       &make<LevelDesertLibraryOfStones>, &make<LevelForestOfThorns>,
                       &make<LevelForestTempleInTheWoods>, &make<LevelForestTheMagicFountain>})
    {
        // A fresh capture per level, so that a line logged by one level is not counted again for
        // the next.
        LogCapture log;
        // Seeding anew for each level keeps its random picks the same whatever levels stand before
        // it in the list.
        Random::Global().Seed(3);
        auto level = maker();
        level->Setup();
        for (const auto& group : level->doodadGroups)
            for (GameObject* model : group->models)
                EXPECT_NE(model, nullptr) << DoodadCategoryName(group->category);
        // Covers the units that Setup has put into the sections with this seed; a unit that
        // another seed would pick is not looked at.
        for (const auto& section : level->sections)
            for (const auto& mob : section->mobs)
                for (const auto& unit : mob->units)
                    EXPECT_NE(unit->Model(), nullptr) << unit->modelPath;
        EXPECT_NE(library->Get(level->chestModel), nullptr);
        EXPECT_NE(library->Get("Lights/" + level->globalLight), nullptr);
        EXPECT_NE(library->Get("Lights/" + level->playerLight), nullptr);
        EXPECT_NE(library->Get("ReverbZones/" + level->reverbZonePath, ""), nullptr);
        // Read after the lookups above, so that what they log counts too. A line naming the forest
        // water is passed over at any log level.
        for (const LogLine& line : log.Lines())
            if (line.text.find(forestWater) == std::string::npos)
            {
                // The comparison is strict: a line at Warning itself already fails, and its text
                // is printed.
                EXPECT_LT(int(line.level), int(LogLevel::Warning)) << line.text;
            }
    }
}

} // namespace
} // namespace qg
