#pragma once

namespace qg
{

// Registers the tutorial and the three desert levels with the level factory.
void RegisterDesertLevels();

} // namespace qg
