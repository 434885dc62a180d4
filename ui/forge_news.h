#pragma once

#include "ui/viewable.h"

#include <vector>

namespace qg
{

// The news of the forge buttons: unspent skill points, the weapons, the
// skills and the sets, in this order. The game's records provide it.
class ForgeNews
{
public:
    virtual ~ForgeNews() = default;
    virtual std::vector<IViewable*> Sources() = 0;
};

} // namespace qg
