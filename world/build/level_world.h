#pragma once

namespace qg
{

class Context;
class World;

// Gives a level's context what the world keeps for one level: the scenery
// and terrain grids and the stand-in cache, owned by the context, and the
// shading baker of the level's scene.
void ProvideLevelWorld(Context& level, World& world);

} // namespace qg
