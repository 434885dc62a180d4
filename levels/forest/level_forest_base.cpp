/*
 * Supplies the settings shared by the forest levels: terrain textures, fog, water, light, drops
 * and sounds. Derived levels replace single hooks or call the protected helpers for a variant. The
 * two texture setups share setupWoodMaterial and fill the same fields, so a level uses one or the
 * other.
 */
#include "levels/forest/level_forest_base.h"

#include "core/sound/sound_type.h"
#include "engine/render/gpu/render_settings.h"
#include "levels/level_doodad_rows.h"
#include "levels/level_recipe.h"
#include "levels/quests/quest_item_manager.h"
#include "world/water/water_generator.h"

namespace qg
{

LevelForestBase::LevelForestBase()
{
    questItemManager = std::make_shared<QuestItemManager>();
}

void LevelForestBase::Setup()
{
    // Runs before the assignments below, so the forest's height values and chest replace whatever
    // the general setup put there.
    LevelAbstract::Setup();
    heightFactor = 5.0f;
    heightPersistence = 0.2f;
    chestModel = "Gameitems/Chests/ChestWoods";
}

void LevelForestBase::setupFog()
{
    // Channels are given as bytes over 255, so 114 becomes about 0.447 and 128 about 0.502.
    RenderSettings::Current().fogColor = Color(114.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f);
}

void LevelForestBase::setupWoodMaterial(const std::string& terrain)
{
    materialName = "WoodMaterial";
    railMaterial = MapBlockMaterial::Manmade;
    texturedEmpty = true;
    terrainName = terrain;
}

void LevelForestBase::setupTextures()
{
    setupWoodMaterial("terrain");
    textureGreenLeafs = recipe::texture(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Footstep_Grass);
    textureBrightGras = recipe::texture(2, 0.3f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Grass);
    textureBrownEarth = recipe::texture(3, 0.5f, Vec2(0.0f, 0.0f), false, SoundType::Footstep_Gravel);
    // Both path fields share one texture object, so natural and manmade paths look alike and a
    // change through one shows in the other. The textures must exist before these lines copy their
    // pointers.
    pathTextureManmade = textureBrownEarth;
    pathTextureNatural = textureBrownEarth;
    naturalTextures = {textureGreenLeafs, textureBrightGras};
    manmadeTextures = {};
    baseTexture = textureGreenLeafs;
}

void LevelForestBase::setupTempleTextures()
{
    setupWoodMaterial("terrainForest");
    textureGreenLeafs = recipe::texture(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Footstep_Grass);
    // Stones take number 2 here, which moves bright grass from 2 to 3 and brown earth from 3 to 4
    // compared with setupTextures. Keep the numbers in step with the terrain named above.
    textureStones = recipe::texture(2, 0.7f, Vec2(0.0f, 0.5f), false, SoundType::Footstep_Concrete);
    textureBrightGras = recipe::texture(3, 0.25f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Grass);
    textureBrownEarth = recipe::texture(4, 0.3f, Vec2(0.0f, 0.0f), false, SoundType::Footstep_Gravel);
    pathTextureManmade = textureStones;
    pathTextureNatural = textureBrownEarth;
    naturalTextures = {textureGreenLeafs, textureBrightGras};
    manmadeTextures = {textureGreenLeafs, textureStones, textureBrightGras};
    baseTexture = textureGreenLeafs;
}

void LevelForestBase::setupLiquid()
{
    liquidModel = WaterGenerator::LiquidTemplate("Doodads/Deco/Forest/Water", SetupScope());
    liquidSpawnChance = 1.0f;
}

void LevelForestBase::setupDrops()
{
    drops.AddStandardDropItems();
    goldDrop = Range(15.0f, 30.0f);
}

void LevelForestBase::setupLight()
{
    globalLight = "GlobalLightForest";
    playerLight = "PlayerLightDesert";
}

void LevelForestBase::setupMusic()
{
    music_stingerWin = SoundEffectClip::MUSIC_ACTII_Stinger_win;
    music_stingerDeath = SoundEffectClip::MUSIC_ACTII_Stinger_death;
}

void LevelForestBase::setLevelMusic(SoundEffectClip levelMusic, SoundEffectClip stingerDeath,
                                    const std::string& ambience, const std::string& reverbZone)
{
    // The win stinger is fixed to the act's own, while the death stinger is left to the caller.
    recipe::setLevelMusic(*this, levelMusic, SoundEffectClip::MUSIC_ACTII_Stinger_win, stingerDeath, ambience,
                          reverbZone);
}

} // namespace qg
