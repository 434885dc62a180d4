#pragma once

#include "core/sound/sound_type.h"
#include "world/definition/level_abstract.h"
#include "world/layout/map_block_template.h"
#include "world/scenery/doodad_group.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class LevelSectionBuilder;
class MonsterMob;
class MonsterUnit;

// The building blocks every act's level definitions write their tables with.
namespace recipe
{

// The models of a folder by name, each below "Models/"; a missing one keeps
// its slot empty, a name listed twice stands twice.
DoodadGroup::Models models(const std::string& folder, const std::vector<std::string>& names);
// One model by its path below "Models/"; null when nothing serves it.
GameObject* model(const std::string& path);
std::shared_ptr<TerrainTexture> texture(int layer, float mapVal, Vec2 tilesetPos, bool isBase,
                                        SoundType soundType);
PathOptions pathOptions(float distortion, bool closeHoles, bool forceThroughConnector, bool doubleWidth);

// A gate passage: one child opposite its parent, an opening of one cell.
void setGateSettings(MapBlockTemplate& gate);
std::shared_ptr<MonsterUnit> unit(const std::string& path, int min, int max = 0, bool isBoss = false);
std::shared_ptr<MonsterMob> mob(std::initializer_list<std::shared_ptr<MonsterUnit>> units);

// Entries of the quest item manager's gate, switch and shrine lists.
void addDoor(LevelAbstract& level, const std::string& path, std::shared_ptr<LevelSection> section,
             int areaSize);
void addButton(LevelAbstract& level, const std::string& path, std::shared_ptr<LevelSection> section,
               int areaSize);
void addShrine(LevelAbstract& level, const std::string& path, std::shared_ptr<LevelSection> section,
               std::shared_ptr<TerrainTexture> groundTexture);
// A level's own music, stingers, ambience and reverb zone.
void setLevelMusic(LevelAbstract& level, SoundEffectClip music, SoundEffectClip stingerWin,
                   SoundEffectClip stingerDeath, const std::string& ambience, const std::string& reverbZone);
// Stores the builder's sections and its last section as the chest's.
void finishShape(LevelAbstract& level, const LevelSectionBuilder& builder);

} // namespace recipe
} // namespace qg
