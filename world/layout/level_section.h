#pragma once

#include "engine/core/maths.h"
#include "world/layout/map_block.h"
#include "world/layout/map_block_template.h"
#include "world/layout/rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qg
{

class MonsterMob;

// A failed layout attempt of a section: how many blocks it built and the
// templates it had left.
struct ErrorReport
{
    int32_t blocksBuild = 0;
    std::vector<MapBlockTemplate> blocksLeft;
};

// One section of a level: its block templates, the blocks the layout placed
// for them (the block joining the parent section first) and its monster groups.
class LevelSection
{
public:
    LevelSection(int32_t id, int32_t parentId, std::vector<MapBlockTemplate> blockTemplates);

    void Add(const MapBlockTemplate& blockTemplate) { blockTemplates.push_back(blockTemplate.DeepCopy()); }
    bool IsInsideSection(const Vec3& worldPos) const { return IsInsideSection(Vec2(worldPos.x, worldPos.z)); }
    // point holds world x and z.
    bool IsInsideSection(const Vec2& point) const;
    Rect findBounds() const;
    float Surface() const;

    int32_t id;
    int32_t parentId;
    std::vector<std::shared_ptr<MapBlock>> blocks;
    std::vector<MapBlockTemplate> blockTemplates;
    bool shuffleTemplates = true;
    bool autosortMobs = true;
    float mobMultiplier = 1.0f;
    std::vector<std::shared_ptr<MonsterMob>> mobs;
    bool perforate = false;
    // Read by the layout's error log; the layout adds none.
    std::vector<ErrorReport> reports;
};

} // namespace qg
