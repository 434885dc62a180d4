/*
 * Answers containment and area questions about a section from its blocks' world rectangles.
 */
#include "world/layout/level_section.h"

#include <algorithm>

namespace qg
{

LevelSection::LevelSection(int32_t id, int32_t parentId, std::vector<MapBlockTemplate> blockTemplates)
    : id(id), parentId(parentId), blockTemplates(std::move(blockTemplates))
{
}

bool LevelSection::IsInsideSection(const Vec2& point) const
{
    for (const auto& block : blocks)
        if (block->worldRect.Contains(point))
            return true;
    return false;
}

Rect LevelSection::findBounds() const
{
    if (blocks.empty())
        return Rect();
    // Seeded from a real block, so that a default Rect cannot stretch the bounds.
    Rect r = blocks.front()->worldRect;
    for (const auto& block : blocks)
    {
        const Rect& w = block->worldRect;
        const float x0 = std::min(r.XMin(), w.XMin()), y0 = std::min(r.YMin(), w.YMin());
        const float x1 = std::max(r.XMax(), w.XMax()), y1 = std::max(r.YMax(), w.YMax());
        r = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    return r;
}

// Area of the enclosing box, gaps included: two 10 by 10 blocks in a row, 10 apart, give 30 * 10 =
// 300, not 200.
float LevelSection::Surface() const
{
    Rect r = findBounds();
    return r.width * r.height;
}

} // namespace qg
