#pragma once

namespace qg
{

// Hands the later folders' services to the earlier folders that declared
// them (the enemies' and levels' parts the units ask for). Once at start-up.
// The root and the level driver hand out themselves and their managers
// through their contexts as they wake (Main::buildContext, Game::buildContext).
void ProvideGameServices();

} // namespace qg
