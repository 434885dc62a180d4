#pragma once

#include <cstdint>
#include <string>

namespace qg
{

class GameObject;

// How a cliff or slope piece keeps units off its raised or lowered part.
enum class TerrainObjectColliderType : int32_t
{
    None = 0,
    Straight = 1,
    Edge = 2,
    DoubleEdge = 3,
    Corner = 4
};

// The piece a tile's corner kinds matched: the model from the piece set (none
// when nothing matched or the set lacks it), its quarter turns and colliders.
struct TerrainObject
{
    TerrainObject() = default;
    TerrainObject(const GameObject* gameObject, int rotation, TerrainObjectColliderType collider,
                  std::string patternName)
        : gameObject(gameObject), rotation(rotation), collider(collider), patternName(std::move(patternName))
    {
    }

    const GameObject* gameObject = nullptr;
    int rotation = 0;
    TerrainObjectColliderType collider = TerrainObjectColliderType::None;
    std::string patternName;
};

} // namespace qg
