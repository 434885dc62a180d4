/*
 * Sets the values the ice world levels share, which a level then keeps, replaces or extends in its
 * own overrides. Two texture sets are on offer: setupTextures makes a complete one, while
 * makeFortressTextures makes only the textures and the base and leaves the rest to the caller.
 * Music works the same way, with stingers alone or together with a level's own clip.
 */
#include "levels/ice/level_iceworld_base.h"

#include "engine/render/gpu/render_settings.h"
#include "levels/level_recipe.h"
#include "levels/quests/quest_item_manager.h"

namespace qg
{

LevelIceworldBase::LevelIceworldBase()
{
    questItemManager = std::make_shared<QuestItemManager>();
}

void LevelIceworldBase::Setup()
{
    LevelAbstract::Setup();
    // Assigned after the parent's Setup; a level that wants other heights has to assign them after
    // calling this one.
    heightFactor = 8.0f;
    heightPersistence = 0.5f;
    chestModel = "Gameitems/Chests/ChestFrozen";
}

void LevelIceworldBase::setupFog()
{
    // Writes to the current render settings, not to a member of the level.
    RenderSettings::Current().fogColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void LevelIceworldBase::setupIceMaterial()
{
    materialName = "IceworldMaterial";
    railMaterial = MapBlockMaterial::Manmade;
    texturedEmpty = true;
    terrainName = "terrain";
}

void LevelIceworldBase::setupTextures()
{
    setupIceMaterial();
    // The four textures are made first because the path, list and base assignments below read
    // these members.
    textureSnow = recipe::texture(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Footstep_Gravel);
    textureGravel = recipe::texture(2, 0.4f, Vec2(0.0f, 0.0f), false, SoundType::Footstep_Gravel);
    textureGreyFloor = recipe::texture(3, 0.3f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Gravel);
    textureIce = recipe::texture(4, 0.2f, Vec2(0.0f, 0.5f), false, SoundType::Footstep_Gravel);
    pathTextureManmade = textureGreyFloor;
    pathTextureNatural = textureGravel;
    naturalTextures = {textureSnow, textureIce};
    manmadeTextures = {textureSnow, textureGreyFloor, textureIce};
    baseTexture = textureSnow;
}

// Layers differ from setupTextures: ice is 2 here and 4 there, gravel 3 instead of 2, grey floor 4
// instead of 3. Path textures and the natural and manmade lists are not touched, so the caller
// must fill them.
void LevelIceworldBase::makeFortressTextures()
{
    setupIceMaterial();
    textureSnow = recipe::texture(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Footstep_Snow);
    textureIce = recipe::texture(2, 0.5f, Vec2(0.0f, 0.5f), false, SoundType::Footstep_Concrete);
    textureGravel = recipe::texture(3, 0.0f, Vec2(0.0f, 0.0f), false, SoundType::Footstep_Gravel);
    textureGreyFloor = recipe::texture(4, 0.4f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Concrete);
    baseTexture = textureSnow;
}

void LevelIceworldBase::setupDrops()
{
    drops.AddStandardDropItems();
    goldDrop = Range(15.0f, 30.0f);
}

void LevelIceworldBase::setupLight()
{
    globalLight = "GlobalLightIceworld";
    playerLight = "PlayerLightDesert";
}

void LevelIceworldBase::setupMusic()
{
    music_stingerWin = SoundEffectClip::MUSIC_ACTIV_Stinger_win;
    music_stingerDeath = SoundEffectClip::MUSIC_ACTIV_Stinger_death;
}

void LevelIceworldBase::setLevelMusic(SoundEffectClip clip, const std::string& ambience,
                                      const std::string& reverbZone)
{
    // Passes the same two stingers as setupMusic, so an override that calls this does not need the
    // base version.
    recipe::setLevelMusic(*this, clip, SoundEffectClip::MUSIC_ACTIV_Stinger_win,
                          SoundEffectClip::MUSIC_ACTIV_Stinger_death, ambience, reverbZone);
}

} // namespace qg
