/*
 * Breaks up the ground of randomly chosen sections by turning a connected cluster of nodes into
 * cliff. A random valid node seeds the cluster, which then grows through direct neighbours until
 * its budget is spent or no room is left. Path nodes are spared by their flags, so those must be
 * set before this runs. A turned node is no longer ground and therefore cannot be picked again.
 */
#include "world/path/perforation_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/definition/level_abstract.h"
#include "world/layout/level_section.h"
#include "world/layout/map_cell.h"
#include "world/layout/rect.h"
#include "world/terrain/terrain_node.h"

namespace qg
{

const std::array<glm::ivec2, 4> PerforationManager::dirs{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

void PerforationManager::PerforateSections(LevelAbstract& level)
{
    if (!level.perforateOptions || !level.nodes || !level.map)
        return;
    PerforationManager manager(level, *level.perforateOptions);
    manager.PerforateLevel(level);
}

void PerforationManager::PerforateLevel(LevelAbstract& target)
{
    for (const auto& section : target.sections)
    {
        const int tilesToPerforate =
            Random::Global().Range(options.minTilesToPerforate, options.maxTilesToPerforate);
        // Both numbers are drawn before the tests, so a section that fails them still uses up the
        // same two draws.
        const float v = Random::Global().Value();
        if (tilesToPerforate > 0 && section->perforate && options.chanceToPerforate > v &&
            section->Surface() >= float(options.minBlockSizeToPerforate))
        {
            LogMessage("perforate section: " + std::to_string(section->id));
            perforateSection(*section, tilesToPerforate);
        }
    }
}

bool PerforationManager::isValidNode(const TerrainNode* testNode) const
{
    // The original route is spared too, even where distortion has moved the path off it.
    return testNode && testNode->type == TerrainType::Ground && !testNode->isPath &&
           !testNode->isOriginalPath && !testNode->denyPerforate;
}

void PerforationManager::turn(TerrainNode& node)
{
    const glm::ivec2 p(node.GridPos());
    const bool deeps = options.type == PerforationOptions::PerforationType::Deeps;
    node.type = deeps ? TerrainType::CliffDeep : TerrainType::Cliff;
    // The map cell is changed along with the node so that the two grids agree; a node outside the
    // map changes only its own type.
    if (level.map->Contains(p.y, p.x))
        (*level.map)(p.y, p.x).type = deeps ? MapCellType::BorderHidden : MapCellType::BorderVisible;
}

void PerforationManager::perforateSection(const LevelSection& section, int tilesToPerforate)
{
    TerrainNodeGrid& nodes = *level.nodes;
    const Rect bounds = section.findBounds();
    // The rectangle's y is the world's z. The high corner is exclusive in the loops below.
    const glm::ivec2 low(TerrainNode::World2Grid(Vec3(bounds.XMin(), 0.0f, bounds.YMin())));
    const glm::ivec2 high(TerrainNode::World2Grid(Vec3(bounds.XMax(), 0.0f, bounds.YMax())));
    std::vector<TerrainNode*> valid;
    for (int x = low.x; x < high.x; ++x)
        for (int y = low.y; y < high.y; ++y)
            if (nodes.Contains(y, x) && isValidNode(&nodes(y, x)))
                valid.push_back(&nodes(y, x));
    if (valid.empty())
        return;
    TerrainNode* first = valid[size_t(Random::Global().Range(0, int(valid.size())))];
    turn(*first);
    std::vector<TerrainNode*> holes{first};
    // The seed counts towards the budget: of 5 tiles, 4 are left to grow.
    expandHoles(holes, tilesToPerforate - 1);
}

std::vector<TerrainNode*> PerforationManager::CollectNodeNeighbours(const TerrainNode& node)
{
    TerrainNodeGrid& nodes = *level.nodes;
    const glm::ivec2 p(node.GridPos());
    std::vector<TerrainNode*> found;
    for (const glm::ivec2& d : dirs)
    {
        const glm::ivec2 n = p + d;
        if (nodes.Contains(n.y, n.x) && isValidNode(&nodes(n.y, n.x)))
            found.push_back(&nodes(n.y, n.x));
    }
    return found;
}

void PerforationManager::expandHoles(std::vector<TerrainNode*>& curHoles, int tilesToPerforate)
{
    // Each pass either spends a tile or drops a node that has no valid neighbour, so the loop ends
    // even when the budget cannot be met.
    while (tilesToPerforate > 0 && !curHoles.empty())
    {
        const size_t index = size_t(Random::Global().Range(0, int(curHoles.size())));
        const std::vector<TerrainNode*> around = CollectNodeNeighbours(*curHoles[index]);
        if (around.empty())
        {
            curHoles.erase(curHoles.begin() + long(index));
            continue;
        }
        TerrainNode* next = around[size_t(Random::Global().Range(0, int(around.size())))];
        curHoles.push_back(next);
        // Must happen before the next search, which would otherwise offer this node again.
        turn(*next);
        --tilesToPerforate;
    }
}

} // namespace qg
