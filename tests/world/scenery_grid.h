#pragma once

#include "world/layout/map_cell.h"
#include "world/scenery/doodad_manager.h"

namespace qg::test
{

// A 40 by 40 scenery grid over world -4..36 (tile x, y at world x - 4, y - 4);
// reachable(x, y) says which tiles can be reached.
template <class Reachable> void FillSceneryGrid(DoodadManager& doodads, Reachable reachable)
{
    doodads.DoodadMap() = TileGrid<DoodadTile>(40, 40);
    MapCell cell;
    cell.type = MapCellType::Reserved;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
        {
            DoodadTile& t = doodads.DoodadMap()(x, y);
            t = DoodadTile(Vec2(float(x - 4), float(y - 4)), Vec2(float(x), float(y)), cell);
            t.reachable = reachable(x, y);
        }
    doodads.buildDataInfoMap();
}

} // namespace qg::test
