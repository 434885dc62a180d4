#pragma once

#include "engine/core/maths.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class GameObject;
class LevelSection;
class MapBlock;
class SpawnerTemplate;
class TerrainTexture;

// A gate, switch or shrine a level definition lists for its section; the
// placement chooses where it stands during the build.
class QuestItemTemplate
{
public:
    QuestItemTemplate(std::string assetPath, std::shared_ptr<LevelSection> section, int areaSize,
                      float virtualHeight, std::shared_ptr<TerrainTexture> groundTexture, int blockIndex)
        : assetPath(std::move(assetPath)), section(std::move(section)), areaSize(areaSize),
          groundTexture(std::move(groundTexture)), virtualHeight(virtualHeight), blockIndex(blockIndex)
    {
    }
    QuestItemTemplate(std::string assetPath, std::shared_ptr<LevelSection> section, int areaSize,
                      int blockIndex)
        : QuestItemTemplate(std::move(assetPath), std::move(section), areaSize, 0.0f, nullptr, blockIndex)
    {
    }

    // The object template from the level's asset library, looked up on
    // first use; null when nothing serves the path (logged there).
    GameObject* Asset();

    // The object template's resource path below "Models/".
    std::string assetPath;
    std::shared_ptr<LevelSection> section;
    // Side of the square around the item kept free of props, in world units.
    int areaSize = 0;
    std::shared_ptr<TerrainTexture> groundTexture;
    float virtualHeight = 0.0f;
    // For gates: the block of the section at whose entrance the gate stands.
    int blockIndex = 0;
    // Chosen by the placement.
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};
    std::shared_ptr<MapBlock> block;

private:
    GameObject* asset = nullptr;
    bool lookedUp = false;
};

// The gates, switches and shrines of one level definition.
class QuestItemManager
{
public:
    std::vector<QuestItemTemplate> doors;
    std::vector<QuestItemTemplate> shrines;
    std::vector<QuestItemTemplate> buttons;
    // Placed spawners; no level definition lists any yet.
    std::vector<std::shared_ptr<SpawnerTemplate>> spawners;
};

} // namespace qg
