#pragma once

namespace qg
{

// Registers the three forest levels with the level factory.
void RegisterForestLevels();

} // namespace qg
