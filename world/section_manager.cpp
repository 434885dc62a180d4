/*
 * Keeps two lists of borrowed block pointers, replaced together by SetBlocks, and finds the block
 * at a position by scanning the full list in order.
 */
#include "world/section_manager.h"

#include "world/map_block.h"

namespace qg
{

void SectionManager::SetBlocks(std::vector<MapBlock*> allBlocks, std::vector<MapBlock*> mainPath)
{
    blocks = std::move(allBlocks);
    mainPathBlocks = std::move(mainPath);
}

MapBlock* SectionManager::FindMapBlockByPosition(const Vec3& position) const
{
    for (MapBlock* block : blocks)
        if (block && block->ContainsWorldPos(position))
            return block;
    return nullptr;
}

} // namespace qg
