#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "units/parts/event_subscription.h"

#include <cstdint>
#include <vector>

namespace qg
{

class BuffArea;
class BuffableObject;
class MonoHolder;
class ParticleSystem;
class Transform;

// The dark mage's beam. A laser phase first swings the mage to a point
// beside the hero while its "laserbegin" clip plays (the pre-rotation), then
// shows the beam object for laserTime seconds, turning it towards the hero
// and tilting it onto the hero's chest. The beam's buff area does the
// damage; the laser only shakes the camera when it strikes. Consecutive
// phases swing to alternate sides.
class Laser : public Component
{
public:
    QG_COMPONENT(Laser)

    enum class Direction : int32_t
    {
        Right = 0,
        Left = 1
    };

    static constexpr float AIM_TOLERANCE = 2.0f; // degrees
    static constexpr float AIM_HEIGHT = 1.5f;    // above the hero's feet
    static constexpr float SHAKE_INTENSITY = 0.02f;
    static constexpr float SHAKE_DECAY = 0.007f;

    Event<> laserFinished;
    std::vector<Ref<ParticleSystem>> laserSourceFX;
    // The beam object, shown only while it tracks; it turns with the mage.
    Ref<GameObject> laserTransform;
    // Its child that tilts the beam up or down towards the hero.
    Ref<GameObject> laserTransformHeightRotation;
    Ref<BuffArea> buffArea;
    Direction laserDirection = Direction::Right;
    float laserTime = 4.0f;
    float laserRotationSpeed = 120.0f;
    float laserStartAngle = 40.0f;
    float preRotationSpeed = 500.0f;
    float timer = 0.0f;
    bool laserPhaseIsActive = false;
    bool laserObjectIsActive = false;
    MonoHolder* monoHolder = nullptr;

    void Awake() override;
    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

    void ActivateLaser();
    // Ends a running phase; nothing without one.
    void DeactiveLaser();
    bool IsActive() const { return laserPhaseIsActive; }
    void LaserWasTouched(BuffableObject& struck);

    // The yaw the pre-rotation ends at, beside the hero's bearing.
    float PreRotationAim() const;
    // The hero's bearing from the laser, 0 along +z and 90 along +x.
    float HeroBearing() const;
    // The yaw of the mage's model.
    float ModelYaw() const;

private:
    Routine laserSequence();
    // One tracking step of that many seconds.
    void track(float frameTime);
    void setModelYaw(float yaw);
    void showBeam(bool shown);
    void playSourceFX(bool on);
    void blockTurning(bool blocked);
    Transform* model() const;
    bool heroPosition(Vec3& at) const;

    RoutineId sequence = 0;
    EventSubscription touched;
};

} // namespace qg
