#pragma once

namespace qg
{

// Registers the ice world act's levels and the arena with the level factory.
void RegisterIceLevels();

} // namespace qg
