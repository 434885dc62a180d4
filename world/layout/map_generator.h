#pragma once

#include "engine/core/maths.h"
#include "world/grid/grid_pos.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/layout/map_cell.h"

#include <array>
#include <memory>
#include <vector>

namespace qg
{

class LevelAbstract;

// Lays the level's sections out as one tree of blocks on a 500 by 500 cell
// grid, then shapes, crops and repairs the cells. One generator per attempt.
class MapGenerator
{
public:
    static constexpr int mapSize = 500;
    static constexpr int maxLoops = 10;

    // Runs attempts until one succeeds or maxLoops + 1 have been made, then hands
    // the map and start position to the level. False when every attempt failed;
    // the level then gets the last attempt's tree as far as it grew, shaped and
    // cropped like a finished one.
    static bool GenerateMap(LevelAbstract& level);

    MapGenerator();

    // One attempt; the level id is not used.
    bool Generate(const std::vector<std::shared_ptr<LevelSection>>& sections, int levelid);

    void CategorizeBlocks();
    void ConnectBlocks();
    void ExpandBlocks();
    void OutlineBlocks();
    void CropMap();
    void ResolveErrors();
    void CorrectConnectPos();

    const std::shared_ptr<MapGrid>& Map() const { return map; }
    const std::vector<std::shared_ptr<MapBlock>>& Blocks() const { return blocks; }
    const Vec2& StartPosition() const { return startPosition; }

    std::array<GridPos, 4> normalDirs;
    std::array<GridPos, 4> diagonalDirs;

private:
    bool AttachSection(LevelSection& section);
    bool CreateSectionNode(LevelSection& section);
    bool AttachBlocks(LevelSection& section);
    bool AttachBlockTo(MapBlock& parent, LevelSection& section);
    // Keeps the blocks placed so far for a section that could not be completed.
    void keepPartialSection(LevelSection& section);
    void shapeCells();

    std::shared_ptr<MapGrid> map;
    std::vector<std::shared_ptr<MapBlock>> blocks;
    std::vector<std::shared_ptr<MapBlock>> cachedBlocks;
    std::vector<std::shared_ptr<MapBlockTemplate>> templates;
    std::vector<std::shared_ptr<LevelSection>> sections;
    Vec2 startPosition{0.0f};
};

} // namespace qg
