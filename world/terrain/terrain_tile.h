#pragma once

#include "world/terrain/terrain_node.h"

#include <array>
#include <string>

namespace qg
{

// The square between four neighbouring nodes, in the order low x low z,
// high x low z, low x high z, high x high z.
class TerrainTile
{
public:
    TerrainTile() = default;
    TerrainTile(const std::array<TerrainNode*, 4>& nodes, int x, int y, bool walkable);

    TerrainNode* LowestNode() const { return lowestNode; }
    const std::array<TerrainNode*, 4>& Nodes() const { return nodes; }
    int X() const { return x; }
    int Y() const { return y; }
    const std::string& PatternName() const { return patternName; }
    void SetPatternName(const std::string& name) { patternName = name; }
    int Rot() const { return rot; }
    void SetRot(int r) { rot = r; }
    bool IsGround() const { return isGround; }
    void SetIsGround(bool v) { isGround = v; }
    bool IsDeep() const { return isDeep; }
    void SetIsDeep(bool v) { isDeep = v; }

private:
    std::array<TerrainNode*, 4> nodes{};
    int x = 0;
    int y = 0;
    TerrainNode* lowestNode = nullptr;
    int rot = 0;
    std::string patternName;
    bool isGround = false;
    bool isDeep = false;
};

using TerrainTileGrid = GridArray<TerrainTile>;

} // namespace qg
