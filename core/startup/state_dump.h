#pragma once

#include <string>

namespace qg
{

// Tooling for comparing runs: the frame, the level and seed, the hero and
// every live unit, one line each, units by id. Writes "no level" lines when
// no level runs. False when the file cannot be written.
bool WriteStateDump(const std::string& path);
std::string StateDump();

} // namespace qg
