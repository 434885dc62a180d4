#pragma once

#include "core/context/context.h"

namespace qg
{

class Component;
class World;

// Hands a world's parts the contexts of the scopes they run in. The root
// object attaches the game context, the level driver its level's context for
// as long as the level lives.
void AttachGameContext(World& world, Context* game);
void AttachLevelContext(World& world, Context* level);
// The game context attached to the world, if any.
const Context* AttachedGameContext(const World& world);

// The innermost context of the world: the running level's, else the game's,
// else an empty one (every Get on it logs). Never null.
const Context& ScopeOf(const World* world);
const Context& ScopeOf(const Component& part);

} // namespace qg
