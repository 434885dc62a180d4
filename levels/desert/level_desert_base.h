#pragma once

#include "core/sound/sound_type.h"
#include "levels/level_drops.h"
#include "world/definition/level_abstract.h"
#include "world/layout/map_block_template.h"
#include "world/loot/inventory.h"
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

// The desert act: its height values, chest, fog, lights, stingers and base
// textures, and the shared helpers of the act's level definitions.
class LevelDesertBase : public LevelAbstract
{
public:
    // The kinds of area of the open sand levels.
    struct SandAreas
    {
        static constexpr int WalledDeeps = 0;
        static constexpr int Deeps = 1;
        static constexpr int Platforms = 2;
        static constexpr int Boss = 3;
    };

    LevelDesertBase();

    void Setup() override;

    // The loot entries this definition registers.
    LevelDrops drops{*this};

    std::shared_ptr<TerrainTexture> textureBrownStones;
    std::shared_ptr<TerrainTexture> textureDesertSand;
    std::shared_ptr<TerrainTexture> texturePathSand;
    std::shared_ptr<TerrainTexture> textureYellowSand;

    // The models of a folder by name, each below "Models/"; a missing one
    // keeps its slot empty, a name listed twice stands twice.
    static DoodadGroup::Models models(const std::string& folder, const std::vector<std::string>& names);

protected:
    void setupFog() override;
    void setupTextures() override;
    void setupDrops() override;
    void setupLight() override;
    void setupMusic() override;

    static std::shared_ptr<TerrainTexture> makeTexture(int layer, float mapVal, Vec2 tilesetPos, bool isBase,
                                                       SoundType soundType);
    // The act's sand textures (desert sand, brown stones, yellow sand, path
    // sand), the yellow sand natural and the path sand on both paths.
    // allGravel gives every texture the gravel footstep.
    void setupSandTextures(const std::string& terrain, bool allGravel = false);
    // The act's stone textures with the castle floor as the man-made path.
    void setupStoneTextures(std::shared_ptr<TerrainTexture>& textureCastleFloor);
    void setPathOptions(float distortion, bool closeHoles, bool forceThroughConnector, bool doubleWidth);

    // A gate passage: one child opposite its parent, an opening of one cell.
    static void setGateSettings(MapBlockTemplate& gate);
    // A man-made room without ground growth and with deep chasms (20) around it.
    static MapBlockTemplate stoneRoom(int width, int length);
    static std::shared_ptr<MonsterUnit> unit(const std::string& path, int min, int max = 0,
                                             bool isBoss = false);
    static std::shared_ptr<MonsterMob> mob(std::initializer_list<std::shared_ptr<MonsterUnit>> units);
    // Entries of the quest item manager's gate, switch and shrine lists.
    void addDoor(const std::string& path, std::shared_ptr<LevelSection> section, int areaSize);
    void addButton(const std::string& path, std::shared_ptr<LevelSection> section, int areaSize);
    void addShrine(const std::string& path, std::shared_ptr<LevelSection> section,
                   std::shared_ptr<TerrainTexture> groundTexture);
    // Stores the builder's sections and its last section as the chest's.
    void finishShape(const LevelSectionBuilder& builder);

private:
    void setupDesertMaterial(const std::string& terrain);
};

} // namespace qg
