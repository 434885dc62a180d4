#pragma once

namespace qg
{

// Registers the stronghold act's levels with the level factory.
void RegisterStrongholdLevels();

} // namespace qg
