#pragma once

#include "tests/support/test_scope.h"
#include "world/build/level_world.h"
#include "world/scenery/doodad_manager.h"
#include "world/services/stand_in_cache.h"
#include "world/terrain/terrain_manager.h"

namespace qg::test
{

// A test scope whose level context holds the world's per-level objects (the
// scenery and terrain grids, the stand-ins, the scene's baker), as a
// running level's does.
class LevelWorldScope : public TestScope
{
public:
    explicit LevelWorldScope(World& world) : TestScope(world) { ProvideLevelWorld(level, world); }

    DoodadManager& Doodads() const { return *level.Get<DoodadManager>(); }
    TerrainManager& Terrain() const { return *level.Get<TerrainManager>(); }
    StandInCache& StandIns() const { return *level.Get<StandInCache>(); }
};

} // namespace qg::test
