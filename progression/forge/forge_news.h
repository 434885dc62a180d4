#pragma once

#include "ui/viewable.h"

#include <vector>

namespace qg
{

// The news of the forge: unspent skill points, the weapons, the skills and
// the sets, in this order; empty without the game's records.
std::vector<IViewable*> ForgeNewsSources();

} // namespace qg
