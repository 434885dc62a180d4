#pragma once

namespace qg
{

// What the walkability grid and the path finder read of the terrain: the
// node field's size, whether a node is plain ground, and the ground height.
// Read from the path worker too; the terrain does not change during play.
class TerrainNodeView
{
public:
    virtual ~TerrainNodeView() = default;
    virtual int NodeRows() const = 0;
    virtual int NodeColumns() const = 0;
    virtual bool IsGroundNode(int row, int column) const = 0;
    virtual float GroundHeightAt(float x, float z) const = 0;
};

} // namespace qg
