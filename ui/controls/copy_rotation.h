#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class GameObject;

// Turns with another object after every update of a frame, less an offset
// of Euler angles (its own at the start with keepOffset).
class CopyRotation : public Component
{
public:
    QG_COMPONENT(CopyRotation)

    Ref<GameObject> target;
    bool keepOffset = false;
    Vec3 offset{0.0f};

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const ObjectMap& map) override { map.Remap(target); }
};

// Follows another object after every update of a frame on the chosen axes,
// by an offset (its own at the start with keepOffset), then moves by a
// local offset; with copyRotation it also turns with it.
class CopyTransform : public Component
{
public:
    QG_COMPONENT(CopyTransform)

    Ref<GameObject> target;
    bool keepOffset = false;
    bool copyX = true;
    bool copyY = true;
    bool copyZ = true;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float offsetZ = 0.0f;
    bool copyRotation = false;
    bool keepRotationOffset = false;
    Vec3 offset{0.0f};
    Quat rotationOffset{1.0f, 0.0f, 0.0f, 0.0f};

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const ObjectMap& map) override { map.Remap(target); }
};

} // namespace qg
