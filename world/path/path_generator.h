#pragma once

#include "engine/core/maths.h"

#include <vector>

namespace qg
{

class LevelAbstract;
class MapBlock;
class TerrainNode;

// Carves the level's path on the ground nodes from every block's centre to
// its parent's, then widens, distorts, closes holes and paints it as the
// level's path options ask. The carved points go to LevelAbstract::path.
class PathGenerator
{
public:
    static void GeneratePath(LevelAbstract& level);

    explicit PathGenerator(LevelAbstract& level);

    float chanceToMovePathTile = 0.0f;
    bool forcePathTroughConnector = false;
    bool doubleWidth = false;
    LevelAbstract& level;
    std::vector<TerrainNode*> completePath;
    std::vector<Vec2> originalPath;

private:
    void generateAllPaths();
    void generatePathForBlock(const MapBlock& block);
    void generatePathBetween(const Vec2& p1, const Vec2& p2);
    void applyPath(const std::vector<TerrainNode*>& nodes);
    void applyNeighbours(const std::vector<TerrainNode*>& nodes);
    void tryAddNode(const glm::ivec2& pos, std::vector<TerrainNode*>& newNodes);
    void transformPath();
    std::vector<glm::ivec2> collectPossibleDirections(const glm::ivec2& pos, const glm::ivec2& lastPos);
    bool checkPossibleDirection(const glm::ivec2& pos, const glm::ivec2& dirToCheck,
                                const glm::ivec2& lastPos);
    void closeHoles();
    void applyTextures();

    // The node at (column, row), or null outside the grid.
    TerrainNode* nodeAt(const glm::ivec2& pos) const;
    bool isGround(const glm::ivec2& pos) const;
};

} // namespace qg
