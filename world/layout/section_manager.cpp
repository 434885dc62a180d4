/*
 * Flattens the blocks of all sections into one list for position lookup and debug drawing, and
 * follows parent links back from the last section to find the main path. The list holds raw
 * pointers into blocks that the sections keep alive, so PostInit has to run after InitSections and
 * again after any change to the sections. The debug draws share each block's debugColor:
 * DrawLevelSections overwrites it, and the ground and base draws reuse what they find.
 */
#include "world/layout/section_manager.h"

#include "engine/core/random.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"

#include <algorithm>

namespace qg
{

void SectionManager::PostInit()
{
    blocks.clear();
    for (const auto& section : sections)
        for (const auto& block : section->blocks)
            blocks.push_back(block.get());
    blockCount = int32_t(blocks.size());
}

std::vector<const LevelSection*> SectionManager::GetSectionPath() const
{
    std::vector<const LevelSection*> path;
    if (sections.empty())
        return path;
    // The walk runs from the end to the root and is reversed afterwards. If section 2 has parent 0
    // and section 0 has parent -1, the result is 0, 2, and section 1 is left out as a branch.
    const LevelSection* current = sections.back().get();
    // A parent chain longer than the section list would be a cycle.
    while (current && path.size() <= sections.size())
    {
        path.push_back(current);
        if (current->parentId == -1)
            break;
        const int parent = current->parentId;
        // A parent id is an index into sections. One out of range ends the walk, and the part
        // found so far is returned.
        current = parent >= 0 && parent < int(sections.size()) ? sections[size_t(parent)].get() : nullptr;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

const std::vector<MapBlock*>& SectionManager::GetMainPathMapBlocks()
{
    // The result is a member refilled on each call, so a reference held by a caller changes with
    // the next call. The sections are read directly, without the list from PostInit.
    mainPathBlocks.clear();
    for (const LevelSection* section : GetSectionPath())
        for (const auto& block : section->blocks)
            if (block->positionType != MapBlockPositionType::SidePath)
                mainPathBlocks.push_back(block.get());
    return mainPathBlocks;
}

MapBlock* SectionManager::FindMapBlockByPosition(const Vec3& worldPos) const
{
    // World z is tested against the rectangle's y axis. Where rectangles overlap, the block placed
    // earlier wins.
    for (MapBlock* block : blocks)
        if (block && block->worldRect.Contains(worldPos.x, worldPos.z))
            return block;
    return nullptr;
}

std::vector<SectionManager::DebugBox> SectionManager::DrawLevelSections()
{
    std::vector<DebugBox> boxes;
    for (MapBlock* block : blocks)
    {
        Color color(1.0f, 0.5f, 0.5f, 0.6f);
        switch (block->positionType)
        {
        case MapBlockPositionType::MainPath:
            color = Color(1.0f, 0.0f, 0.0f, 0.6f);
            break;
        case MapBlockPositionType::End:
            color = Color(0.0f, 0.0f, 1.0f, 0.6f);
            break;
        case MapBlockPositionType::Start:
            color = Color(0.0f, 1.0f, 0.0f, 0.6f);
            break;
        default:
            break;
        }
        block->debugColor = color;
        boxes.push_back({block->worldRect, 10.0f, color});
    }
    return boxes;
}

std::vector<SectionManager::DebugBox> SectionManager::drawRects(bool ground)
{
    std::vector<DebugBox> boxes;
    for (MapBlock* block : blocks)
    {
        const Color& c = block->debugColor;
        // Black counts as not yet coloured, whatever the alpha. The random colour is stored, so
        // later draws repeat it, but picking it takes three values from the global generator that
        // LayoutShuffle also uses.
        if (c.r == 0.0f && c.g == 0.0f && c.b == 0.0f)
        {
            const float r = Random::Global().Value();
            const float g = Random::Global().Value();
            const float b = Random::Global().Value();
            block->debugColor = Color(r, g, b, 0.6f);
        }
        boxes.push_back({ground ? block->groundRect : block->baseRect, 10.0f, block->debugColor});
    }
    return boxes;
}

std::vector<SectionManager::DebugBox> SectionManager::DrawGroundRects()
{
    return drawRects(true);
}

std::vector<SectionManager::DebugBox> SectionManager::DrawBaseRects()
{
    return drawRects(false);
}

} // namespace qg
