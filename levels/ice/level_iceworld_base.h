#pragma once

#include "levels/level_drops.h"
#include "world/definition/level_abstract.h"
#include "world/scenery/doodad_group.h"

#include <memory>
#include <string>

namespace qg
{

// The ice world act: its height values, chest, white fog, lights, stingers
// and snow and ice textures. The arena stands on it too.
class LevelIceworldBase : public LevelAbstract
{
public:
    LevelIceworldBase();

    void Setup() override;

    // The loot entries this definition registers.
    LevelDrops drops{*this};

    std::shared_ptr<TerrainTexture> textureSnow;
    std::shared_ptr<TerrainTexture> textureIce;
    std::shared_ptr<TerrainTexture> textureGravel;
    std::shared_ptr<TerrainTexture> textureGreyFloor;

protected:
    void setupFog() override;
    void setupTextures() override;
    void setupDrops() override;
    void setupLight() override;
    void setupMusic() override;

    void setupIceMaterial();
    // The textures of the fortress levels: snow, ice, gravel and grey floor
    // with their own layers, blend values and footsteps.
    void makeFortressTextures();
    // The act's stingers with the level's own music, ambience and reverb zone.
    void setLevelMusic(SoundEffectClip clip, const std::string& ambience, const std::string& reverbZone);
};

} // namespace qg
