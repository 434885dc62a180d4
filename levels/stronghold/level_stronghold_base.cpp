/*
 * Supplies the settings the stronghold levels share: height values, fog, lights, drops, stingers,
 * lava and ground textures. The hooks write into inherited fields, or for fog into the current
 * render settings, so a derived level changes a result by overriding the hook or by calling a
 * protected helper with its own sounds. The texture fields are the shared state: they are filled
 * first and then handed on as path, natural and man-made textures.
 */
#include "levels/stronghold/level_stronghold_base.h"

#include "engine/render/gpu/render_settings.h"
#include "levels/level_recipe.h"
#include "levels/quests/quest_item_manager.h"
#include "world/water/water_generator.h"

namespace qg
{

LevelStrongholdBase::LevelStrongholdBase()
{
    // Made in the constructor because a level's setupShape may add doors through this pointer
    // without a null check.
    questItemManager = std::make_shared<QuestItemManager>();
}

void LevelStrongholdBase::Setup()
{
    LevelAbstract::Setup();
    heightFactor = 2.0f;
    heightPersistence = 0.5f;
    chestModel = "Gameitems/Chests/ChestStronghold";
}

void LevelStrongholdBase::setupFog()
{
    // Channels run from 0 to 1, so the 0-255 values are divided: 44 / 255 is about 0.17.
    RenderSettings::Current().fogColor = Color(1.0f, 44.0f / 255.0f, 8.0f / 255.0f, 1.0f);
}

void LevelStrongholdBase::setupStrongholdMaterial()
{
    materialName = "StrongholdMaterial";
    railMaterial = MapBlockMaterial::Manmade;
    texturedEmpty = false;
    terrainName = "terrainStronghold";
}

void LevelStrongholdBase::makeActTextures(SoundType caveRockSound, SoundType stonePathSound)
{
    setupStrongholdMaterial();
    textureCaveRock = recipe::texture(1, 1.0f, Vec2(0.375f, 0.25f), true, caveRockSound);
    textureStonePath = recipe::texture(2, 0.6f, Vec2(0.0f, 0.5f), false, stonePathSound);
    textureRedStones = recipe::texture(3, 1.0f, Vec2(0.0f, 0.0f), false, SoundType::Footstep_Concrete);
    textureMetalPlates = recipe::texture(5, 0.0f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Concrete);
}

void LevelStrongholdBase::setupTextures()
{
    // Has to come first: the lines below copy the texture pointers, which are null until this call
    // fills them.
    makeActTextures(SoundType::Footstep_Gravel, SoundType::Footstep_Concrete);
    pathTextureManmade = textureRedStones;
    pathTextureNatural = textureStonePath;
    naturalTextures = {textureCaveRock};
    manmadeTextures = {textureRedStones, textureMetalPlates};
}

void LevelStrongholdBase::setupLavaLevelTextures(SoundType caveRockSound, SoundType stonePathSound)
{
    makeActTextures(caveRockSound, stonePathSound);
    pathTextureManmade = textureMetalPlates;
    pathTextureNatural = textureStonePath;
    naturalTextures = {textureCaveRock};
    manmadeTextures = {textureRedStones};
    // setupTextures leaves this field and the next one alone; the lava levels set both.
    baseTexture = textureCaveRock;
    chestGroundTexture = textureRedStones;
}

void LevelStrongholdBase::SetupLava()
{
    liquidModel = WaterGenerator::LiquidTemplate("Doodads/Deco/Stronghold/Lava", SetupScope());
    liquidSpawnChance = 1.0f;
}

void LevelStrongholdBase::setupDrops()
{
    drops.AddStandardDropItems();
    goldDrop = Range(10.0f, 40.0f);
}

void LevelStrongholdBase::setupLight()
{
    globalLight = "GlobalLightStronghold";
    playerLight = "PlayerLightDesert";
}

void LevelStrongholdBase::setupMusic()
{
    music_stingerWin = SoundEffectClip::MUSIC_ACTIII_Stinger_win;
    music_stingerDeath = SoundEffectClip::MUSIC_ACTIII_Stinger_death;
}

void LevelStrongholdBase::setLevelMusic(SoundEffectClip clip, const std::string& ambience,
                                        const std::string& reverbZone)
{
    // The stingers are passed along, so an override of setupMusic that calls this does not need
    // the base version.
    recipe::setLevelMusic(*this, clip, SoundEffectClip::MUSIC_ACTIII_Stinger_win,
                          SoundEffectClip::MUSIC_ACTIII_Stinger_death, ambience, reverbZone);
}

} // namespace qg
