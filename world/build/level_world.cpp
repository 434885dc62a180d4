#include "world/build/level_world.h"

#include "core/context/context.h"
#include "engine/scene/world.h"
#include "world/scenery/ao_baker.h"
#include "world/scenery/doodad_manager.h"
#include "world/services/stand_in_cache.h"
#include "world/terrain/terrain_manager.h"

#include <memory>

namespace qg
{

void ProvideLevelWorld(Context& level, World& world)
{
    level.Own(std::make_unique<TerrainManager>());
    level.Own(std::make_unique<DoodadManager>());
    level.Own(std::make_unique<StandInCache>());
    // The baker destroys itself once the shading is baked; a restart brings a new one.
    level.ProvideBy<AOBaker>([&world] { return world.FindObjectOfType<AOBaker>(); });
}

} // namespace qg
