/*
 * Defines a boss level by filling in the fields and hooks of LevelIceworldBase. The constructor
 * fixes the seed and set piece, Setup adjusts the boss flag and heights once the base has run, and
 * the hooks supply fog, textures, loot, music, path options, scenery and layout. Scenery and
 * layout go through the recipe helpers, which write their results into this level object.
 */
#include "levels/ice/level_iceworld_the_lich.h"

#include "engine/render/gpu/render_settings.h"
#include "levels/level_doodad_rows.h"
#include "levels/level_recipe.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

LevelIceworldTheLich::LevelIceworldTheLich()
{
    seed = fixedSeed;
    setPiece = "Levels/SetPieces/TheLich";
}

void LevelIceworldTheLich::Setup()
{
    // The base goes first so that the assignments below replace whatever it set.
    LevelIceworldBase::Setup();
    isEndBossLevel = true;
    heightFactor = 0.0f;
    heightPersistence = 0.2f;
}

void LevelIceworldTheLich::setupFog()
{
    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = Color(50.0f / 255.0f, 100.0f / 255.0f, 125.0f / 255.0f, 1.0f);
    settings.fogEndDistance = 2000.0f;
}

void LevelIceworldTheLich::setupTextures()
{
    makeFortressTextures();
    pathTextureManmade = textureGreyFloor;
    pathTextureNatural = textureGreyFloor;
    naturalTextures = {textureSnow, textureGreyFloor};
    manmadeTextures = {textureSnow, textureGreyFloor};
}

void LevelIceworldTheLich::setupDrops()
{
    using T = LevelDrop::Type;
    drops.Add({T::Nothing, 1.0f, 0.0f, {}, ""});
    // Mana weighs 0.2 against 1.0 for nothing and its chance has no increase, while the standard
    // entry uses 0.3 and 0.05.
    drops.Add({T::Mana, 0.2f, 0.0f, {LevelDrop::Tag::Enemy}, LevelDrops::manaGlobe});
}

void LevelIceworldTheLich::setupMusic()
{
    music = SoundEffectClip::MUSIC_ACTIV_TowerOfTerror;
    music_stingerWin = SoundEffectClip::MUSIC_ACTIV_TowerOfTerror_win;
    music_stingerDeath = SoundEffectClip::MUSIC_ACTIV_TowerOfTerror_death;
    ambientSound = "Sounds/Sfx/Atmos/TheLich";
    reverbZonePath = "TheLichReverbZone";
}

void LevelIceworldTheLich::setupPath()
{
    pathOptions = recipe::pathOptions(0.65f, true, false, false);
}

void LevelIceworldTheLich::setupDoodads()
{
    auto tower =
        recipe::addGroup(*this, {.models = recipe::models("Doodads/Deco/Iceworld/Boss/", {"BossLevelTower"}),
                                 .appereance = MapBlockMaterial::Manmade,
                                 .category = DoodadCategory::Iceworld_Buildings,
                                 .sizeInGrid = 20,
                                 .groupsToSpawn = 1,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f,
                                 .blockGrid = true});
    // Same flags as recipe::centredSet but with one rotation step instead of four, so the tower is
    // not turned in quarters.
    tower->rotationSteps = 1;
    tower->isCentered = true;
    tower->markedAsReachable = true;
}

void LevelIceworldTheLich::setupShape()
{
    auto boss = recipe::mob({recipe::unit("Units/Enemys/BossDarkMage/DarkMage", 1, 1, true)});
    const auto room = [](int width, int length)
    {
        MapBlockTemplate block(width, length, 0, 20);
        block.material = MapBlockMaterial::Manmade;
        return block;
    };
    MapBlockTemplate start = room(4, -1);
    start.maxChilds = 1;
    // Only the third connector has a chance above zero, so the start's single child has one place
    // to attach.
    start.connectorChances = {0.0f, 0.0f, 1.0f, 0.0f};
    start.connectOnOppositeFace = true;
    MapBlockTemplate towerHall = room(6, 6);
    MapBlockTemplate alcove = room(4, -1);
    alcove.maxChilds = 0;

    LevelSectionBuilder builder(start);
    builder.Add({towerHall, alcove, alcove, alcove});
    // Keeps the templates in the order listed, the hall before its three childless alcoves.
    builder.Last()->shuffleTemplates = false;
    builder.Last()->mobs.push_back(boss);
    recipe::finishShape(*this, builder);
}

} // namespace qg
