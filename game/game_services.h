#pragma once

namespace qg
{

class Context;

// Hands the later folders' services to the earlier folders that declared
// them (the enemies' and levels' parts the units ask for): the game context
// owns the hooks they fill. The root calls it as it builds its context
// (Main::buildContext); the level driver hands out itself and its managers
// through its own (Game::buildContext).
void ProvideGameServices(Context& game);

} // namespace qg
