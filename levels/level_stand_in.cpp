/*
 * Fills a level with fixed values so that an id without a definition still gets one.
 * RegisterForMissingLevels gives the level registry a factory for each listed id not yet
 * registered; the object it makes carries the id, which decides only the end-boss flag. The setup
 * methods then fill the inherited texture, light and shape fields.
 */
#include "levels/level_stand_in.h"

#include "engine/core/log.h"
#include "world/build/level.h"
#include "world/layout/level_section_builder.h"
#include "world/terrain/terrain_texture.h"

namespace qg
{

LevelStandIn::LevelStandIn(int levelId) : standInId(levelId) {}

void LevelStandIn::Setup()
{
    // The base runs first, so the values set below are the ones that stand.
    LevelAbstract::Setup();
    heightFactor = 5.0f;
    heightPersistence = 0.2f;
    isEndBossLevel = standInId == 4 || standInId == 7 || standInId == 10 || standInId == 13;
}

void LevelStandIn::setupTextures()
{
    // Positions on the terrain atlas, whose four regions are half its size.
    baseTexture = std::make_shared<TerrainTexture>(0, 1.0f, Vec2(0.0f, 0.0f), true, SoundType::Custom);
    naturalTextures = {std::make_shared<TerrainTexture>(1, 0.45f, Vec2(0.5f, 0.0f), false, SoundType::Custom),
                       std::make_shared<TerrainTexture>(2, 0.55f, Vec2(0.0f, 0.5f), false, SoundType::Custom)};
    manmadeTextures = {std::make_shared<TerrainTexture>(3, 0.6f, Vec2(0.5f, 0.5f), false, SoundType::Custom)};
}

void LevelStandIn::setupLight()
{
    globalLight = "GlobalLightDesert";
    playerLight = "PlayerLightDesert";
}

void LevelStandIn::setupShape()
{
    // The constructor's block and the first Add come before the one-cell gate, and the last Add
    // with its manmade hall comes after it, so Last() puts the chest beyond the gate.
    LevelSectionBuilder builder(MapBlockTemplate(4, 4, 1, 0));
    builder.Add({MapBlockTemplate(4, 5, 1, 0), MapBlockTemplate(5, 4, 2, 0), MapBlockTemplate(3, 3)});
    MapBlockTemplate gate(2, 1);
    gate.isGate = true;
    gate.connectSize = 1;
    gate.material = MapBlockMaterial::Manmade;
    builder.Add({gate});
    MapBlockTemplate hall(5, 5, 1, 0);
    hall.material = MapBlockMaterial::Manmade;
    builder.Add({hall, MapBlockTemplate(4, 4, 1, 0), MapBlockTemplate(3, 4, 1, 0)});
    sections = builder.Sections();
    chestSection = builder.Last();
}

void LevelStandIn::RegisterForMissingLevels()
{
    static const Level ids[] = {Level::DesertTutorial,     Level::DustyPaths,      Level::DesertCastle,
                                Level::LibraryOfStones,    Level::ForestOfThorns,  Level::TempleInTheWoods,
                                Level::TheMagicFountain,   Level::TheCaves,        Level::ForgottenStronghold,
                                Level::SecretInTheDeep,    Level::IcyAbyss,        Level::FrozenFortress,
                                Level::TheLich,            Level::Arena};
    // Run this after the other definitions have registered, as an id is skipped only if it is
    // already known. The lambda copies id because the factory can be called after the loop is
    // over.
    for (Level id : ids)
        if (!LevelAbstract::HasLevel(id))
            LevelAbstract::RegisterLevel(id, [id] { return std::make_unique<LevelStandIn>(int(id)); });
}

} // namespace qg
