#include "levels/level_drops.h"

namespace qg
{

void LevelDrops::AddStandardDropItems()
{
    using T = LevelDrop::Type;
    using G = LevelDrop::Tag;
    Add({T::Nothing, 1.0f, 0.0f, {}, ""});
    Add({T::Gold, 0.3f, 0.0f, {G::Enemy, G::Destructible}, coinSpawner});
    Add({T::Health, 0.2f, 0.05f, {G::Enemy}, healthGlobe});
    Add({T::Mana, 0.3f, 0.05f, {G::Enemy}, manaGlobe});
}

} // namespace qg
