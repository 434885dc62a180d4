/*
 * Draws L-shaped routes over the ground nodes between each block and its parent, then widens,
 * distorts, fills and textures them as the options ask. The steps share completePath, which lists
 * the nodes in the order they were added and may name one twice. They also share the flags on the
 * nodes: isPath is the current path, while isOriginalPath stays where the route was first laid.
 * Texturing comes last because it paints whatever is still flagged.
 */
#include "world/path/path_generator.h"

#include "core/helpers/general_helper.h"
#include "engine/core/random.h"
#include "world/definition/level_abstract.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/terrain/terrain_node.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{

int sign(int v)
{
    // Zero counts as positive, which is harmless because the walks take no steps along an axis
    // without distance.
    return v < 0 ? -1 : 1;
}

glm::ivec2 gridPos(const TerrainNode& node)
{
    return glm::ivec2(node.GridPos());
}

} // namespace

void PathGenerator::GeneratePath(LevelAbstract& level)
{
    if (!level.nodes)
        return;
    PathGenerator generator(level);
    generator.generateAllPaths();
    if (level.pathOptions.pathDistortion > 0.0f)
        generator.transformPath();
    if (level.pathOptions.closePathHoles)
        generator.closeHoles();
    generator.applyTextures();
    level.path = generator.originalPath;
}

PathGenerator::PathGenerator(LevelAbstract& level)
    : chanceToMovePathTile(std::clamp(level.pathOptions.pathDistortion, 0.0f, 1.0f)),
      forcePathTroughConnector(level.pathOptions.forcePathTroughConnector),
      doubleWidth(level.pathOptions.doubleWidth), level(level)
{
}

TerrainNode* PathGenerator::nodeAt(const glm::ivec2& pos) const
{
    TerrainNodeGrid& nodes = *level.nodes;
    // The grid is addressed row first, so y comes before x.
    return nodes.Contains(pos.y, pos.x) ? &nodes(pos.y, pos.x) : nullptr;
}

bool PathGenerator::isGround(const glm::ivec2& pos) const
{
    const TerrainNode* node = nodeAt(pos);
    return node && node->type == TerrainType::Ground;
}

void PathGenerator::generateAllPaths()
{
    // Section 0 starts no routes of its own.
    for (size_t s = 1; s < level.sections.size(); ++s)
        for (const auto& block : level.sections[s]->blocks)
            generatePathForBlock(*block);
    applyPath(completePath);
    if (doubleWidth)
        applyNeighbours(completePath);
    // Taken after widening but before distortion and hole closing, so the points include the side
    // nodes and ignore later moves. The route nodes come first, then the side nodes.
    originalPath.reserve(completePath.size());
    for (const TerrainNode* node : completePath)
        originalPath.emplace_back(node->position.x + 4.0f, node->position.z + 4.0f);
}

void PathGenerator::generatePathForBlock(const MapBlock& block)
{
    if (!block.parent)
        return;
    const Vec2 p1 = block.parent->GridCenter();
    const Vec2 p2 = block.GridCenter();
    for (const Vec2& p : {p1, p2})
        if (TerrainNode* node = nodeAt(glm::ivec2(p)))
            node->isCenter = true;
    if (forcePathTroughConnector)
    {
        // Both legs include the connector's node, so it is listed twice in a row if it is ground.
        generatePathBetween(p1, block.connectPos);
        generatePathBetween(block.connectPos, p2);
    }
    else
        generatePathBetween(p1, p2);
}

void PathGenerator::generatePathBetween(const Vec2& from, const Vec2& to)
{
    // The conversion drops fractions, so a centre at 2.5 becomes node 2.
    const glm::ivec2 p1(from), p2(to);
    const int sx = sign(p2.x - p1.x), sy = sign(p2.y - p1.y);
    const int dx = std::abs(p2.x - p1.x), dy = std::abs(p2.y - p1.y);
    std::vector<TerrainNode*> routeA, routeB;
    auto keep = [this](std::vector<TerrainNode*>& route, const glm::ivec2& pos)
    {
        if (isGround(pos))
            route.push_back(nodeAt(pos));
    };
    // Route A walks x first, route B y first. From (2,3) to (5,1), A takes (2,3), (3,3), (4,3),
    // then (5,3), (5,2), (5,1). The first loop stops short of the corner so that the second adds
    // it only once.
    for (int i = 0; i < dx; ++i)
        keep(routeA, {p1.x + i * sx, p1.y});
    for (int j = 0; j <= dy; ++j)
        keep(routeA, {p1.x + dx * sx, p1.y + j * sy});
    for (int j = 0; j < dy; ++j)
        keep(routeB, {p1.x, p1.y + j * sy});
    for (int i = 0; i <= dx; ++i)
        keep(routeB, {p1.x + i * sx, p1.y + dy * sy});
    // Both walks have the same length before nodes that are not ground are dropped, so the longer
    // list is the one with fewer gaps. A tie goes to B.
    const std::vector<TerrainNode*>& chosen = routeA.size() > routeB.size() ? routeA : routeB;
    completePath.insert(completePath.end(), chosen.begin(), chosen.end());
}

void PathGenerator::applyPath(const std::vector<TerrainNode*>& nodes)
{
    for (TerrainNode* node : nodes)
    {
        node->isPath = true;
        node->isOriginalPath = true;
    }
}

void PathGenerator::tryAddNode(const glm::ivec2& pos, std::vector<TerrainNode*>& newNodes)
{
    if (!isGround(pos))
        return;
    TerrainNode* node = nodeAt(pos);
    newNodes.push_back(node);
    node->isPath = true;
    node->isOriginalPath = true;
}

// Lays a second lane at x + 1 beside vertical steps and at y + 1 beside horizontal ones. The new
// nodes are gathered apart because the caller passes completePath itself, and growing it during
// the walk would invalidate the references in use.
void PathGenerator::applyNeighbours(const std::vector<TerrainNode*>& nodes)
{
    std::vector<TerrainNode*> newNodes;
    glm::ivec2 side(0, 0), lastDir(0, 0);
    // Written as i + 1 because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < nodes.size(); ++i)
    {
        const glm::ivec2 here = gridPos(*nodes[i]);
        const glm::ivec2 dir = gridPos(*nodes[i + 1]) - here;
        // A repeated node gives a zero step, which keeps the previous side.
        if (dir.y != 0)
            side = {1, 0};
        else if (dir.x != 0)
            side = {0, 1};
        // Later steps add only the side of the node they lead to, so the first node needs its own.
        if (i == 0)
        {
            tryAddNode(side + here, newNodes);
            lastDir = dir;
        }
        if (dir != lastDir)
        {
            const float turn = GeneralHelper::Vec2Deg(Vec2(dir)) - GeneralHelper::Vec2Deg(Vec2(lastDir));
            const int rounded = int(std::nearbyint(turn));
            // The difference of two angles can wrap: from 270 to 0 degrees is -270, the same turn
            // as 90. Arriving at (4,4) by (1,0), the corner nodes are (5,4) and (5,5).
            if (rounded == 90 || rounded == -270)
            {
                const glm::ivec2 corner = here + lastDir;
                const glm::ivec2 side2 = lastDir.y != 0   ? glm::ivec2(1, 0)
                                         : lastDir.x != 0 ? glm::ivec2(0, 1)
                                                          : glm::ivec2(0, 0);
                tryAddNode(corner, newNodes);
                tryAddNode(corner + side2, newNodes);
            }
        }
        tryAddNode(side + gridPos(*nodes[i + 1]), newNodes);
        lastDir = dir;
    }
    completePath.insert(completePath.end(), newNodes.begin(), newNodes.end());
}

bool PathGenerator::checkPossibleDirection(const glm::ivec2& pos, const glm::ivec2& dirToCheck,
                                           const glm::ivec2& lastPos)
{
    // Direct neighbours are 1 apart and diagonal ones about 1.41, so a node may move only while
    // the previous one touches it by an edge or is the same node, and never onto that one.
    if (glm::length(Vec2(pos - lastPos)) >= 1.1f || pos + dirToCheck == lastPos)
        return false;
    const TerrainNode* node = nodeAt(pos + dirToCheck);
    return node && node->type == TerrainType::Ground && !node->isPath;
}

std::vector<glm::ivec2> PathGenerator::collectPossibleDirections(const glm::ivec2& pos,
                                                                 const glm::ivec2& lastPos)
{
    static const glm::ivec2 tests[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<glm::ivec2> found;
    for (const glm::ivec2& d : tests)
        if (checkPossibleDirection(pos, d, lastPos))
            found.push_back(d);
    // The zero step means staying put and gives the caller's random pick something to choose from.
    if (found.empty())
        found.emplace_back(0, 0);
    return found;
}

void PathGenerator::transformPath()
{
    glm::ivec2 last(0, 0);
    for (size_t i = 0; i < completePath.size(); ++i)
    {
        if (Random::Global().Value() < chanceToMovePathTile)
        {
            TerrainNode* node = completePath[i];
            // An earlier entry for the same node may already have moved the path off it.
            if (!node->isPath)
                continue;
            const glm::ivec2 pos = gridPos(*node);
            const std::vector<glm::ivec2> dirs = collectPossibleDirections(pos, last);
            const glm::ivec2 d = dirs[size_t(Random::Global().Range(0, int(dirs.size())))];
            // Cleared before the new node is set: with a zero step both are the same node, and the
            // other order would erase it from the path.
            node->isPath = false;
            TerrainNode* moved = nodeAt(pos + d);
            moved->isPath = true;
            // The next entry is compared with the moved position, and applyTextures paints the
            // node found here.
            completePath[i] = moved;
        }
        last = gridPos(*completePath[i]);
    }
}

void PathGenerator::closeHoles()
{
    TerrainNodeGrid& nodes = *level.nodes;
    // The outermost rows and columns are left out so that all four neighbours exist.
    for (int x = 1; x < nodes.Columns() - 1; ++x)
        for (int y = 1; y < nodes.Rows() - 1; ++y)
            if (nodes(y, x + 1).isPath && nodes(y, x - 1).isPath && nodes(y + 1, x).isPath &&
                nodes(y - 1, x).isPath)
            {
                nodes(y, x).isPath = true;
                completePath.push_back(&nodes(y, x));
            }
}

void PathGenerator::applyTextures()
{
    for (TerrainNode* node : completePath)
        if (node->isPath)
            node->texture = node->material == MapBlockMaterial::Manmade ? level.pathTextureManmade
                                                                        : level.pathTextureNatural;
}

} // namespace qg
