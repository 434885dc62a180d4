#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "world/layout/rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qg
{

class LevelSection;
class MapBlock;

// The level's registry of the layout for play: the blocks on the main path
// and the block that holds a world position.
class SectionManager
{
public:
    SectionManager() = default;

    // Collects every block, section by section in placing order.
    void PostInit();
    // The path of sections from the first to the last, each with its blocks
    // that are not side-path blocks.
    const std::vector<MapBlock*>& GetMainPathMapBlocks();
    // The first block whose world rectangle holds (x, z); null when none does.
    MapBlock* FindMapBlockByPosition(const Vec3& worldPos) const;

    void InitSections(std::vector<std::shared_ptr<LevelSection>> value) { sections = std::move(value); }
    int SectionCount() const { return int(sections.size()); }
    int BlockCount() const { return blockCount; }
    const std::vector<MapBlock*>& Blocks() const { return blocks; }

    // A flat box for the developer tools' debug drawer (x, z rectangle).
    struct DebugBox
    {
        Rect rect;
        float height = 10.0f;
        Color color;
    };
    // Block world rectangles coloured by position type (stored as each
    // block's debug colour); ground or base rectangles (in cells) in each
    // block's debug colour, a still black one first getting a random colour.
    std::vector<DebugBox> DrawLevelSections();
    std::vector<DebugBox> DrawGroundRects();
    std::vector<DebugBox> DrawBaseRects();

    std::vector<std::shared_ptr<LevelSection>> sections;

private:
    std::vector<const LevelSection*> GetSectionPath() const;
    std::vector<DebugBox> drawRects(bool ground);

    int32_t blockCount = 0;
    std::vector<MapBlock*> blocks;
    std::vector<MapBlock*> mainPathBlocks;
};

} // namespace qg
