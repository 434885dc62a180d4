#pragma once

namespace qg
{

// Hands the later folders' services to the earlier folders that declared
// them (the enemies' and levels' parts the units ask for). Once at start-up.
void ProvideGameServices();

} // namespace qg
