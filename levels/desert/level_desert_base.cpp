/*
 * Supplies the defaults shared by the desert levels: Setup and the setup hooks fill in the level's
 * members, and a derived level overrides a hook or calls one of the texture variants instead. The
 * remaining helpers pass their arguments on to the recipe functions, so that level definitions can
 * use short names. Texture setup comes before any step that copies a texture pointer, since a copy
 * taken earlier would be null.
 */
#include "levels/desert/level_desert_base.h"

#include "engine/render/gpu/render_settings.h"
#include "levels/level_recipe.h"
#include "levels/quests/quest_item_manager.h"

namespace qg
{

LevelDesertBase::LevelDesertBase()
{
    // Created in the constructor, so the manager that holds the gate, switch and shrine entries
    // exists before any setup step runs.
    questItemManager = std::make_shared<QuestItemManager>();
}

void LevelDesertBase::Setup()
{
    // The base runs first so that the desert values below have the last word. Anything the base
    // call itself reads from these members still sees their earlier values.
    LevelAbstract::Setup();
    heightFactor = 5.0f;
    heightPersistence = 0.2f;
    chestModel = "Gameitems/Chests/ChestDesert";
}

void LevelDesertBase::setupFog()
{
    // This writes to the current render settings rather than to a member of the level, so the
    // colour takes effect when the hook runs. The channels are 8-bit values scaled to 0 to 1: 114
    // becomes about 0.447.
    RenderSettings::Current().fogColor = Color(114.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f);
}

void LevelDesertBase::setupDesertMaterial(const std::string& terrain)
{
    materialName = "DesertMaterial";
    railMaterial = MapBlockMaterial::Manmade;
    texturedEmpty = true;
    terrainName = terrain;
}

void LevelDesertBase::setupTextures()
{
    // Of the textures made below, the desert sand alone is flagged as base, and it is also the one
    // stored in baseTexture; keep the two in step.
    setupDesertMaterial("terrain");
    textureDesertSand = makeTexture(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Footstep_Sand);
    textureBrownStones = makeTexture(2, 0.5f, Vec2(0.0f, 0.0f), false, SoundType::Footstep_Concrete);
    texturePathSand = makeTexture(4, 0.3f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Gravel);
    // Both paths share one texture object with texturePathSand, so a change made through any of
    // the three pointers shows in the others.
    pathTextureManmade = texturePathSand;
    pathTextureNatural = texturePathSand;
    naturalTextures = {textureDesertSand, textureBrownStones};
    manmadeTextures = {};
    baseTexture = textureDesertSand;
}

void LevelDesertBase::setupSandTextures(const std::string& terrain, bool allGravel)
{
    setupDesertMaterial(terrain);
    // Swaps the footstep for the first two textures; the yellow sand and path sand are gravel
    // either way. With allGravel the desert sand, for example, gets Footstep_Gravel instead of
    // Footstep_Sand.
    const auto sound = [allGravel](SoundType own) { return allGravel ? SoundType::Footstep_Gravel : own; };
    textureDesertSand = makeTexture(1, 1.0f, Vec2(0.375f, 0.25f), true, sound(SoundType::Footstep_Sand));
    textureBrownStones = makeTexture(2, 0.5f, Vec2(0.0f, 0.0f), false, sound(SoundType::Footstep_Concrete));
    textureYellowSand = makeTexture(3, 0.4f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Gravel);
    texturePathSand = makeTexture(4, 0.3f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Gravel);
    pathTextureManmade = texturePathSand;
    pathTextureNatural = texturePathSand;
    naturalTextures = {textureDesertSand, textureBrownStones, textureYellowSand};
    manmadeTextures = {};
    baseTexture = textureDesertSand;
}

// The castle floor belongs to the calling level, which passes its own pointer to be filled. It is
// assigned before the path and man-made lists copy it. Layer 3 holds this floor here, where
// setupSandTextures puts the yellow sand, and textureYellowSand is not touched.
void LevelDesertBase::setupStoneTextures(std::shared_ptr<TerrainTexture>& textureCastleFloor)
{
    setupDesertMaterial("terrainDesert");
    textureDesertSand = makeTexture(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Footstep_Sand);
    textureBrownStones = makeTexture(2, 0.5f, Vec2(0.0f, 0.0f), false, SoundType::Footstep_Concrete);
    textureCastleFloor = makeTexture(3, 0.4f, Vec2(0.0f, 0.5f), false, SoundType::Footstep_Concrete);
    texturePathSand = makeTexture(4, 0.3f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Gravel);
    pathTextureManmade = textureCastleFloor;
    pathTextureNatural = texturePathSand;
    naturalTextures = {textureDesertSand, textureBrownStones, texturePathSand};
    manmadeTextures = {textureDesertSand, textureCastleFloor};
    baseTexture = textureDesertSand;
}

void LevelDesertBase::setPathOptions(float distortion, bool closeHoles, bool forceThroughConnector,
                                     bool doubleWidth)
{
    pathOptions = recipe::pathOptions(distortion, closeHoles, forceThroughConnector, doubleWidth);
}

// A level that wants other gold calls this first and then sets its own range, as otherwise this
// one would overwrite it.
void LevelDesertBase::setupDrops()
{
    drops.AddStandardDropItems();
    goldDrop = Range(5.0f, 10.0f);
}

void LevelDesertBase::setupLight()
{
    globalLight = "GlobalLightDesert";
    playerLight = "PlayerLightDesert";
}

// Leaves the level's own music track unset; that is for the derived level to choose.
void LevelDesertBase::setupMusic()
{
    music_stingerWin = SoundEffectClip::MUSIC_ACTI_Stinger_win;
    music_stingerDeath = SoundEffectClip::MUSIC_ACTI_Stinger_death;
    ambientSound = "Sounds/Sfx/Atmos/DustyPaths";
}

std::shared_ptr<TerrainTexture> LevelDesertBase::makeTexture(int layer, float mapVal, Vec2 tilesetPos,
                                                             bool isBase, SoundType soundType)
{
    return recipe::texture(layer, mapVal, tilesetPos, isBase, soundType);
}

DoodadGroup::Models LevelDesertBase::models(const std::string& folder, const std::vector<std::string>& names)
{
    return recipe::models(folder, names);
}

void LevelDesertBase::setGateSettings(MapBlockTemplate& gate)
{
    recipe::setGateSettings(gate);
}

// Returned by value, so a caller can set connectors and flags on its room without affecting other
// rooms.
MapBlockTemplate LevelDesertBase::stoneRoom(int width, int length)
{
    MapBlockTemplate room(width, length, 0, 20);
    room.material = MapBlockMaterial::Manmade;
    return room;
}

std::shared_ptr<MonsterUnit> LevelDesertBase::unit(const std::string& path, int min, int max, bool isBoss)
{
    return recipe::unit(path, min, max, isBoss);
}

std::shared_ptr<MonsterMob> LevelDesertBase::mob(std::initializer_list<std::shared_ptr<MonsterUnit>> units)
{
    return recipe::mob(units);
}

void LevelDesertBase::addDoor(const std::string& path, std::shared_ptr<LevelSection> section, int areaSize)
{
    recipe::addDoor(*this, path, std::move(section), areaSize);
}

void LevelDesertBase::addButton(const std::string& path, std::shared_ptr<LevelSection> section, int areaSize)
{
    recipe::addButton(*this, path, std::move(section), areaSize);
}

void LevelDesertBase::addShrine(const std::string& path, std::shared_ptr<LevelSection> section,
                                std::shared_ptr<TerrainTexture> groundTexture)
{
    recipe::addShrine(*this, path, std::move(section), std::move(groundTexture));
}

// Call this after the last section has been added, because whichever section is last at that
// moment becomes the chest's.
void LevelDesertBase::finishShape(const LevelSectionBuilder& builder)
{
    recipe::finishShape(*this, builder);
}

} // namespace qg
