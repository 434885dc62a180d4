#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace qg
{

class Mesh;

// Lays a flat mesh (a ground decal whose local z points up) onto the
// terrain: each frame in which the object moved or turned, every vertex takes
// the terrain height below it. Off at low quality.
class GameObjectGrounder : public Component
{
public:
    GameObjectGrounder() = default;
    GameObjectGrounder(const GameObjectGrounder& other);
    QG_COMPONENT(GameObjectGrounder)

    void Start() override;
    void Update() override;

    float aboveGround = 0.2f;

private:
    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> vertices;
    Vec3 lastPosition{0.0f};
    Quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool placed = false;
};

} // namespace qg
