#pragma once

#include "ui/state_dump.h"

#include <string>

namespace qg
{

// What the running game shows the state dump: the level driver's level, or
// the root's screen between levels.
StateDumpSource CurrentStateDumpSource();
std::string CurrentStateDump();
bool WriteCurrentStateDump(const std::string& path);

} // namespace qg
