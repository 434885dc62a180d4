/*
 * Short helpers from which level definitions build their models, textures, mobs, quest items and
 * layout. Some return new objects for the caller to place; others write straight into the level
 * passed in. Asset lookups go through the current AssetLibrary and yield null models when there is
 * none, so a level can still be defined without assets.
 */
#include "levels/level_recipe.h"

#include "core/helpers/asset_library.h"
#include "levels/quests/quest_item_manager.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"
#include "world/terrain/terrain_texture.h"

namespace qg::recipe
{

DoodadGroup::Models models(const std::string& folder, const std::vector<std::string>& names)
{
    if (AssetLibrary* library = AssetLibrary::Current())
        return library->GetAllFromFolder(folder, names);
    // One null per name keeps the list as long as the request.
    return DoodadGroup::Models(names.size(), nullptr);
}

GameObject* model(const std::string& path)
{
    if (AssetLibrary* library = AssetLibrary::Current())
        return library->Get(path);
    return nullptr;
}

std::shared_ptr<TerrainTexture> texture(int layer, float mapVal, Vec2 tilesetPos, bool isBase,
                                        SoundType soundType)
{
    return std::make_shared<TerrainTexture>(layer, mapVal, tilesetPos, isBase, soundType);
}

PathOptions pathOptions(float distortion, bool closeHoles, bool forceThroughConnector, bool doubleWidth)
{
    // Named assignments keep the three flags apart; at the call site they are told apart only by
    // order.
    PathOptions options;
    options.pathDistortion = distortion;
    options.closePathHoles = closeHoles;
    options.forcePathTroughConnector = forceThroughConnector;
    options.doubleWidth = doubleWidth;
    return options;
}

void setGateSettings(MapBlockTemplate& gate)
{
    // Changes the caller's template in place, so call it before the template is copied into a
    // section.
    gate.maxChilds = 1;
    gate.connectSize = 1;
    gate.connectOnOppositeFace = true;
    gate.isGate = true;
}

std::shared_ptr<MonsterUnit> unit(const std::string& path, int min, int max, bool isBoss)
{
    return std::make_shared<MonsterUnit>(path, min, max, isBoss);
}

std::shared_ptr<MonsterMob> mob(std::initializer_list<std::shared_ptr<MonsterUnit>> units)
{
    return std::make_shared<MonsterMob>(std::vector<std::shared_ptr<MonsterUnit>>(units));
}

void addDoor(LevelAbstract& level, const std::string& path, std::shared_ptr<LevelSection> section,
             int areaSize)
{
    // Needs level.questItemManager to be set already, as do addButton and addShrine.
    level.questItemManager->doors.emplace_back(path, std::move(section), areaSize, 0);
}

void addButton(LevelAbstract& level, const std::string& path, std::shared_ptr<LevelSection> section,
               int areaSize)
{
    level.questItemManager->buttons.emplace_back(path, std::move(section), areaSize, 0);
}

void addShrine(LevelAbstract& level, const std::string& path, std::shared_ptr<LevelSection> section,
               std::shared_ptr<TerrainTexture> groundTexture)
{
    // Callers cannot choose the 8 here, whereas doors and buttons take their areaSize from the
    // caller.
    level.questItemManager->shrines.emplace_back(path, std::move(section), 8, 0.0f, std::move(groundTexture),
                                                 0);
}

void setLevelMusic(LevelAbstract& level, SoundEffectClip music, SoundEffectClip stingerWin,
                   SoundEffectClip stingerDeath, const std::string& ambience, const std::string& reverbZone)
{
    level.music = music;
    level.music_stingerWin = stingerWin;
    level.music_stingerDeath = stingerDeath;
    level.ambientSound = ambience;
    level.reverbZonePath = reverbZone;
}

void finishShape(LevelAbstract& level, const LevelSectionBuilder& builder)
{
    // Call this after the last section has been added, since the chest goes to whichever section
    // is last at this point. For a level that adds its boss section last, chest and boss share a
    // section.
    level.chestSection = builder.Last();
    level.sections = builder.Sections();
}

} // namespace qg::recipe
