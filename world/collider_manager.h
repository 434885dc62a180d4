#pragma once

namespace qg
{

// The level's terrain colliders around the hero.
class ColliderManager
{
};

} // namespace qg
