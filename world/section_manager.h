#pragma once

#include "engine/core/maths.h"

#include <vector>

namespace qg
{

class MapBlock;

// The level's registry of blocks: the main path in path order and the block
// at a world position.
class SectionManager
{
public:
    void SetBlocks(std::vector<MapBlock*> allBlocks, std::vector<MapBlock*> mainPath);
    const std::vector<MapBlock*>& GetMainPathMapBlocks() const { return mainPathBlocks; }
    const std::vector<MapBlock*>& Blocks() const { return blocks; }
    MapBlock* FindMapBlockByPosition(const Vec3& position) const;

private:
    std::vector<MapBlock*> blocks;
    std::vector<MapBlock*> mainPathBlocks;
};

} // namespace qg
