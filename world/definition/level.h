#pragma once

#include <cstdint>

namespace qg
{

// Level ids. 15 stands for a random pick among eight story levels and has no
// member; there is no 1 and no 14.
enum class Level : int32_t
{
    DesertTutorial = 0,
    DustyPaths = 2,
    DesertCastle = 3,
    LibraryOfStones = 4,
    ForestOfThorns = 5,
    TempleInTheWoods = 6,
    TheMagicFountain = 7,
    TheCaves = 8,
    ForgottenStronghold = 9,
    SecretInTheDeep = 10,
    IcyAbyss = 11,
    FrozenFortress = 12,
    TheLich = 13,
    Arena = 100
};

} // namespace qg
