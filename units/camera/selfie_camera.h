#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace qg
{

class Camera;
class Transform;

// A camera kept for pictures of the hero; it switches its camera off.
class SelfieCamera : public Component
{
public:
    QG_COMPONENT(SelfieCamera)

    Ref<Camera> cam;
    Ref<GameObject> cameraDist;

    void Start() override;
};

} // namespace qg
