/*
 * Turns a level into plain text that can be compared line by line. DumpLevel writes the blocks,
 * the cell grid and, when the level has them, the terrain nodes; DumpBuild writes the path, props,
 * monsters and scenery tiles. The two share no state and can be called in either order. Grid
 * fields print as single characters through small lookup functions, and coordinates go through
 * formatFloat, so equal levels with equal container order give equal text.
 */
#pragma once

// Text form of a generated layout and node field, for golden files.

#include "world/definition/level_abstract.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/layout/map_cell.h"
#include "world/layout/rect.h"
#include "world/terrain/terrain_node.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace qg::test
{

inline std::string formatFloat(float v)
{
    char text[32];
    // Negative zero compares equal to 0.0 and is replaced by it, since printf would write it as
    // -0.000 and equal values would give different text.
    std::snprintf(text, sizeof(text), "%.3f", double(v) == 0.0 ? 0.0 : double(v));
    return text;
}

inline std::string formatRect(const Rect& r)
{
    return formatFloat(r.x) + " " + formatFloat(r.y) + " " + formatFloat(r.width) + " " +
           formatFloat(r.height);
}

inline char cellChar(MapCellType type)
{
    // The enum's number is the index, so the characters have to stand in the order of
    // MapCellType's values, and a new value needs its own character here.
    static const char chars[] = ".RbhV";
    return chars[int(type)];
}

inline char nodeChar(TerrainType type)
{
    // Indexed by the number of the TerrainType, under the same ordering rule as in cellChar.
    static const char chars[] = ".gdcwW";
    return chars[int(type)];
}

inline char ownerChar(int index)
{
    static const char chars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Indices wrap after 62 characters: 10 prints as a, 61 as Z and 62 as 0 again, so a character
    // stands for one block only while there are at most 62.
    return index < 0 ? '.' : chars[index % 62];
}

inline std::string DumpLevel(const LevelAbstract& level)
{
    std::ostringstream out;
    const MapGrid& map = *level.map;
    // Keyed by address and used for lookups alone. Its iteration order may change from run to run,
    // so the listing below goes through the vector instead.
    std::map<const MapBlock*, int> index;
    std::vector<const MapBlock*> blocks;
    for (const auto& section : level.sections)
        for (const auto& block : section->blocks)
        {
            // The number is taken before the push, so it equals the block's position in the vector
            // and runs on across sections.
            index[block.get()] = int(blocks.size());
            blocks.push_back(block.get());
        }
    out << "map " << map.Rows() << " " << map.Columns() << "\n";
    out << "start " << formatFloat(level.startPosition.x) << " " << formatFloat(level.startPosition.y)
        << "\n";
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        const MapBlock& b = *blocks[i];
        // The parent prints as its number in this same list, or -1 if there is none. It has to
        // belong to one of the level's sections, because operator[] gives a missing key the value
        // 0.
        out << "block " << i << " section " << b.section->id << " type " << int(b.positionType) << " parent "
            << (b.parent ? index[b.parent] : -1) << " side " << b.parentConnector << " bounds "
            << formatRect(b.bounds) << " base " << formatRect(b.baseRect) << " ground "
            << formatRect(b.groundRect) << " connect " << formatFloat(b.connectPos.x) << " "
            << formatFloat(b.connectPos.y) << " average " << formatFloat(b.averageHeight) << "\n";
    }
    out << "cells\n";
    for (int r = 0; r < map.Rows(); ++r)
    {
        for (int c = 0; c < map.Columns(); ++c)
            out << cellChar(map(r, c).type);
        out << "  ";
        for (int c = 0; c < map.Columns(); ++c)
            out << ownerChar(map(r, c).block ? index[map(r, c).block] : -1);
        out << "\n";
    }
    // Without terrain nodes the dump ends after the cells.
    if (!level.nodes)
        return out.str();
    const TerrainNodeGrid& nodes = *level.nodes;
    out << "nodes\n";
    for (int r = 0; r < nodes.Rows(); ++r)
    {
        for (int c = 0; c < nodes.Columns(); ++c)
            out << nodeChar(nodes(r, c).type);
        out << "  ";
        for (int c = 0; c < nodes.Columns(); ++c)
            out << int(nodes(r, c).material);
        out << "  ";
        // One character per node keeps the columns aligned; the digit holds for layers 0 to 9.
        for (int c = 0; c < nodes.Columns(); ++c)
            out << (nodes(r, c).texture ? char('0' + nodes(r, c).texture->layer) : '-');
        out << "\n";
    }
    out << "heights and normals\n";
    for (int r = 0; r < nodes.Rows(); ++r)
    {
        for (int c = 0; c < nodes.Columns(); ++c)
        {
            const TerrainNode& n = nodes(r, c);
            out << (c ? " " : "") << formatFloat(n.position.y) << "/" << formatFloat(n.normal.x) << ","
                << formatFloat(n.normal.y) << "," << formatFloat(n.normal.z);
        }
        out << "\n";
    }
    return out.str();
}

} // namespace qg::test

#include "world/monsters/monster_template.h"
#include "world/scenery/doodad_manager.h"
#include "world/scenery/doodad_template.h"

namespace qg::test
{

// Path flags per node: P carved and still path, p path only (moved or hole),
// o carved but moved away, . neither.
inline char pathChar(const TerrainNode& n)
{
    if (n.isPath)
        return n.isOriginalPath ? 'P' : 'p';
    return n.isOriginalPath ? 'o' : '.';
}

// Info tile: . without entry, - excluded, # prop, b blocked, else the
// protection level, as a letter (a = 0) when reachable.
inline char infoChar(const std::optional<DoodadInfo>& info)
{
    if (!info)
        return '.';
    // The order of the tests decides what shows when several hold: an excluded tile with a prop
    // prints as -, a prop on a blocked tile as #.
    if (info->protectionLevel == DoodadTile::EXCLUDED_LEVEL)
        return '-';
    if (info->doodadPlaced)
        return '#';
    if (info->blockAllDoodads)
        return 'b';
    // The clamp keeps the level to one character: 12 counts as 9 and prints as j when reachable,
    // else as 9.
    const int level = std::clamp(info->protectionLevel, 0, 9);
    return info->reachable ? char('a' + level) : char('0' + level);
}

// What steps 2 to 19 add: path, path flags, props, monsters and the scenery
// info grid.
inline std::string DumpBuild(const LevelAbstract& level, const DoodadManager& grid)
{
    std::ostringstream out;
    out << "path " << level.path.size() << "\n";
    // Twelve points go on a line, so 14 points give lines of 12 and 2. The last point ends its
    // line even when that is short, and an empty path adds no line.
    for (size_t i = 0; i < level.path.size(); ++i)
        out << (i % 12 ? " " : "") << formatFloat(level.path[i].x) << "," << formatFloat(level.path[i].y)
            << (i % 12 == 11 || i + 1 == level.path.size() ? "\n" : "");
    if (level.nodes)
    {
        out << "path nodes\n";
        for (int r = 0; r < level.nodes->Rows(); ++r)
        {
            for (int c = 0; c < level.nodes->Columns(); ++c)
                out << pathChar((*level.nodes)(r, c));
            out << "\n";
        }
    }
    out << "doodads " << level.doodads.size() << "\n";
    for (const auto& d : level.doodads)
        out << "doodad " << DoodadCategoryName(d->category) << " at " << formatFloat(d->x) << " "
            << formatFloat(d->y) << " rotation " << formatFloat(d->rotation.x) << " "
            << formatFloat(d->rotation.y) << " " << formatFloat(d->rotation.z)
            << (d->markedAsReachable ? " reachable" : "") << "\n";
    out << "monsters " << level.monsterTemplates.size() << "\n";
    for (const auto& m : level.monsterTemplates)
        out << "monster " << m->modelPath << " at " << formatFloat(m->position.x) << " "
            << formatFloat(m->position.z) << " section " << m->sectionId << (m->mirrored ? " mirrored" : "")
            << (m->isMiniBoss ? " boss" : "") << (m->isGatekeeper ? " gatekeeper" : "") << "\n";
    const auto& info = grid.DoodadInfoMap();
    out << "scenery " << info.Rows() << " " << info.Columns() << "\n";
    // Here x is the grid's first index and runs along the text line, so a line is one y; in the
    // node grids a line is one value of the first index.
    for (int y = 0; y < info.Columns(); ++y)
    {
        for (int x = 0; x < info.Rows(); ++x)
            out << infoChar(info(x, y));
        out << "\n";
    }
    return out.str();
}

} // namespace qg::test
