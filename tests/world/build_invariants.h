#pragma once

// Properties of whole builds that every seed must keep: the carved path joins
// the start and the end, props stand on free room tiles inside blocks and
// keep their rule's spacing, monsters stand on reachable low-protection ground.

#include "world/definition/level_abstract.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/monsters/monster_template.h"
#include "world/scenery/doodad_generator.h"
#include "world/scenery/doodad_group.h"
#include "world/scenery/doodad_manager.h"
#include "world/scenery/doodad_template.h"
#include "world/terrain/terrain_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>

namespace qg::test
{

inline const MapBlock* endBlock(const LevelAbstract& level)
{
    for (const auto& section : level.sections)
        for (const auto& block : section->blocks)
            if (block->positionType == MapBlockPositionType::End)
                return block.get();
    return nullptr;
}

// Nodes carved as path (widening included), joined side by side or across a
// corner, from one grid position.
inline std::set<std::pair<int, int>> carvedFrom(const TerrainNodeGrid& nodes, glm::ivec2 from)
{
    std::set<std::pair<int, int>> seen{{from.y, from.x}};
    std::deque<glm::ivec2> open{from};
    while (!open.empty())
    {
        const glm::ivec2 p = open.front();
        open.pop_front();
        for (const glm::ivec2& d : DoodadManager::neighbours)
        {
            const glm::ivec2 q = p + d;
            if (nodes.Contains(q.y, q.x) && nodes(q.y, q.x).isOriginalPath && seen.insert({q.y, q.x}).second)
                open.push_back(q);
        }
    }
    return seen;
}

inline std::vector<glm::ivec2> footprint(const glm::ivec2& at, int size)
{
    std::vector<glm::ivec2> tiles;
    const int low = int(std::ceil(float(-(size - 1)) / 2.0f)), high = int(std::ceil(float(size - 1) / 2.0f));
    for (int i = low; i <= high; ++i)
        for (int j = low; j <= high; ++j)
            tiles.push_back(at + glm::ivec2(i, j));
    return tiles;
}

// Checks the build stopped before step 19, while the scenery grid and the
// placer still hold their data.
inline void checkBuild(const LevelAbstract& level, const DoodadManager& grid, const DoodadGenerator& placer,
                       bool bossWarned, const std::string& where)
{
    SCOPED_TRACE(where);

    // The path joins the start block's centre and the end block's centre.
    const MapBlock* end = endBlock(level);
    ASSERT_NE(end, nullptr);
    const glm::ivec2 start(level.sections.front()->blocks.front()->GridCenter());
    const auto joined = carvedFrom(*level.nodes, start);
    const glm::ivec2 goal(end->GridCenter());
    EXPECT_TRUE(joined.count({goal.y, goal.x})) << "end centre not on the carved path from the start";
    EXPECT_TRUE((*level.nodes)(start.y, start.x).isCenter);

    // Props: every footprint tile is a room tile of a block, outside blocked
    // areas; each cluster's first prop keeps the rule's distance to every
    // earlier prop of its category.
    // Several rules may share a category; each prop names the rule that placed it.
    const auto ruleOf = [](const DoodadTemplate& prop) -> const DoodadGroup& { return *prop.group; };
    const auto& props = placer.Doodads();
    ASSERT_EQ(props.size(), level.doodads.size());
    for (const auto& prop : props)
    {
        const DoodadGroup& rule = ruleOf(*prop);
        for (const glm::ivec2& p : footprint(glm::ivec2(prop->center->gridPos), rule.sizeInGrid))
        {
            const DoodadTile* tile = grid.TileAt(p.x, p.y);
            ASSERT_NE(tile, nullptr);
            EXPECT_NE(tile->cell.block, nullptr);
            EXPECT_FALSE(tile->blockAllDoodads) << "prop in a blocked area at " << p.x << "," << p.y;
            EXPECT_FALSE(tile->IsExcluded());
            EXPECT_GE(tile->protectionLevel, rule.minProtectionLevel);
        }
    }
    for (size_t start : placer.ClusterStarts())
    {
        const DoodadTemplate& first = *props[start];
        const float minDistance = ruleOf(first).minDistance;
        for (size_t j = 0; j < start; ++j)
            if (props[j]->category == first.category)
            {
                EXPECT_GE(glm::distance(props[j]->center->position, first.center->position), minDistance)
                    << DoodadCategoryName(first.category) << " cluster " << start << " too close to prop "
                    << j;
            }
    }

    // Monsters stand on reachable tiles of protection at most 1, in a block
    // of their section.
    for (const auto& monster : level.monsterTemplates)
    {
        if (monster->isMiniBoss && bossWarned)
            continue;
        const glm::ivec2 p(int(monster->position.x - 0.5f + 4.0f), int(monster->position.z - 0.5f + 4.0f));
        const DoodadTile* tile = grid.TileAt(p.x, p.y);
        ASSERT_NE(tile, nullptr);
        EXPECT_LE(tile->protectionLevel, 1);
        for (const glm::ivec2& d : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(1, 1), glm::ivec2(0, 1)})
            EXPECT_TRUE(grid.TileAt(p.x + d.x, p.y + d.y)->reachable) << monster->modelPath;
        ASSERT_NE(monster->startBlock, nullptr);
        EXPECT_EQ(monster->startBlock->section->id, monster->sectionId);
    }
}

} // namespace qg::test
