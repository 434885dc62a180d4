#pragma once

#include "units/combat/attackable.h"

namespace qg
{

// Serves the life part's hit flash and lift with the hit effect parts.
void ProvideHitEffectLinks(Attackable::Hooks& links);

} // namespace qg
