#pragma once

#include "core/sound/sound_type.h"
#include "levels/level_drops.h"
#include "world/definition/level_abstract.h"
#include "world/scenery/doodad_group.h"

#include <memory>
#include <string>

namespace qg
{

// The stronghold act: caves and a dwarven stronghold over lava. Its height
// values, chest, fog, lights, stingers and stone textures.
class LevelStrongholdBase : public LevelAbstract
{
public:
    LevelStrongholdBase();

    void Setup() override;

    // The loot entries this definition registers.
    LevelDrops drops{*this};

    std::shared_ptr<TerrainTexture> textureCaveRock;
    std::shared_ptr<TerrainTexture> textureStonePath;
    std::shared_ptr<TerrainTexture> textureRedStones;
    std::shared_ptr<TerrainTexture> textureMetalPlates;

    static constexpr const char* shrineStronghold = "Gameitems/Misc/ShrineStronghold";

protected:
    void setupFog() override;
    void setupTextures() override;
    void setupDrops() override;
    void setupLight() override;
    void setupMusic() override;

    // The act's lava as the level's liquid.
    void SetupLava();
    void setupStrongholdMaterial();
    // The act's four textures with the given footsteps on the cave rock and
    // the stone path.
    void makeActTextures(SoundType caveRockSound, SoundType stonePathSound);
    // The four textures with the metal plates on the man-made path, as the
    // stronghold levels over lava use them.
    void setupLavaLevelTextures(SoundType caveRockSound, SoundType stonePathSound);
    // The act's stingers with the level's own music, ambience and reverb zone.
    void setLevelMusic(SoundEffectClip clip, const std::string& ambience, const std::string& reverbZone);
};

} // namespace qg
