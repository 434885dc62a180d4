#pragma once

namespace qg
{

// Serves the life part's hit flash and lift with the hit effect parts.
void ProvideHitEffectLinks();

} // namespace qg
