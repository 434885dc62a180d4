/*
 * Stores one factory per stronghold level, each under its Level id, so that a level object is made
 * when its factory is called and not here.
 */
#include "levels/stronghold/stronghold_levels.h"

#include "levels/stronghold/level_stronghold_forgotten_stronghold.h"
#include "levels/stronghold/level_stronghold_secret_in_the_deep.h"
#include "levels/stronghold/level_stronghold_the_caves.h"

namespace qg
{

void RegisterStrongholdLevels()
{
    // The lambdas capture nothing, so they stay valid after this function returns.
    LevelAbstract::RegisterLevel(Level::TheCaves, [] { return std::make_unique<LevelStrongholdTheCaves>(); });
    LevelAbstract::RegisterLevel(Level::ForgottenStronghold,
                                 [] { return std::make_unique<LevelStrongholdForgottenStronghold>(); });
    LevelAbstract::RegisterLevel(Level::SecretInTheDeep,
                                 [] { return std::make_unique<LevelStrongholdSecretInTheDeep>(); });
}

} // namespace qg
