#pragma once

#include "levels/level_drops.h"
#include "world/definition/level_abstract.h"
#include "world/scenery/doodad_group.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

// The forest act: its height values, chest, fog, water, lights, stingers and
// ground textures.
class LevelForestBase : public LevelAbstract
{
public:
    LevelForestBase();

    void Setup() override;

    // The loot entries this definition registers.
    LevelDrops drops{*this};

    std::shared_ptr<TerrainTexture> textureGreenLeafs;
    std::shared_ptr<TerrainTexture> textureBrightGras;
    std::shared_ptr<TerrainTexture> textureBrownEarth;
    std::shared_ptr<TerrainTexture> textureStones;

    static constexpr const char* forestGate = "Gameitems/Doors/Forest/ForestGate";
    static constexpr const char* shrineForest = "Gameitems/Misc/ShrineForest";
    static constexpr const char* foliageFolder = "Doodads/Deco/Forest/Foliage/";
    static constexpr const char* rocksFolder = "Doodads/Deco/Forest/Rocks/";
    static constexpr const char* stonesFolder = "Doodads/Deco/Forest/Stones/";

protected:
    void setupFog() override;
    void setupTextures() override;
    void setupLiquid() override;
    void setupDrops() override;
    void setupLight() override;
    void setupMusic() override;

    // The temple floor textures of the levels with stone buildings.
    void setupTempleTextures();
    // A level's own music with the act's win stinger; the base's music is not used.
    void setLevelMusic(SoundEffectClip levelMusic, SoundEffectClip stingerDeath, const std::string& ambience,
                       const std::string& reverbZone);

private:
    void setupWoodMaterial(const std::string& terrain);
};

} // namespace qg
