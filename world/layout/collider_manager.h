#pragma once

#include "engine/core/maths.h"

#include <vector>

namespace qg
{

class Component;

// The level's terrain colliders near the hero. Made by the level driver and
// never started, so it switches nothing.
class ColliderManager
{
public:
    static constexpr float maxDistanceToPlayer = 15.0f;
    static constexpr float maxManhattanDistance = 25.0f;

    struct Holder
    {
        Vec3 pos{0.0f};
        Component* collider = nullptr;
        bool isEnabled = false;
    };

    std::vector<Component*> colliders;
    std::vector<Holder> holders;
};

} // namespace qg
