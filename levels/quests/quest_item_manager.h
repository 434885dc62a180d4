#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class LevelSection;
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

    // The object template's resource path below "Models/".
    std::string assetPath;
    std::shared_ptr<LevelSection> section;
    // Side of the square around the item kept free of props, in world units.
    int areaSize = 0;
    std::shared_ptr<TerrainTexture> groundTexture;
    float virtualHeight = 0.0f;
    int blockIndex = 0;
};

// The gates, switches and shrines of one level definition.
class QuestItemManager
{
public:
    std::vector<QuestItemTemplate> doors;
    std::vector<QuestItemTemplate> shrines;
    std::vector<QuestItemTemplate> buttons;
};

} // namespace qg
