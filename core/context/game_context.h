#pragma once

#include "core/context/context.h"

namespace qg
{

// What lives as long as the root object: the saved records, the game data,
// sound, the screen flow, and the hooks the later folders fill in for the
// earlier ones.
class GameContext : public Context
{
public:
    GameContext() : Context("game") {}
};

} // namespace qg
