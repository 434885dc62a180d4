#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "units/camera/cutscene.h"

namespace qg
{

class Camera;
class ClipPlayer;
class GameObject;
class Light;
class Transform;

// The opening of the end chest: its camera flies from the gameplay
// camera's pose to its own pose as placed, then on to the pose just in
// front under its parent, while the lid opens and the chest sparkles; after
// 4.5 s it fades to white and stops. Fog and outlines stay as they are.
class CutsceneChest : public Cutscene
{
public:
    QG_COMPONENT(CutsceneChest)

    static constexpr float NEXT_TARGET_DISTANCE = 1.0f;

    Ref<ClipPlayer> chest;
    Ref<Camera> chestCam;
    Ref<GameObject> chestSparkle;
    Ref<Light> light;
    float followDamp = 0.75f;

    void Awake() override;
    void LateUpdate() override;
    void Play() override;
    void Stop() override;
    void RemapReferences(const ObjectMap& map) override;

    bool IsFlying() const { return camFly; }
    // The pose the camera now flies to.
    const Vec3& TargetPosition() const { return targetPos; }
    const Vec3& SecondTargetPosition() const { return targetPos2; }

private:
    Routine openingSequence();

    bool camFly = false;
    bool onSecondTarget = false;
    Transform* camTrans = nullptr;
    Vec3 targetPos{0.0f}, targetPos2{0.0f};
    Quat targetRot{1.0f, 0.0f, 0.0f, 0.0f}, targetRot2{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace qg
