#pragma once

#include "core/helpers/pooled_object.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "units/attack/shot.h"
#include "units/combat/damage_calculator.h"

#include <string>

namespace qg
{

class Attackable;
class AttackingObject;
class AudioHandler;
class Collider;
class GameObject;
class Transform;

// A pooled shot: fired from a point towards a target point (and maybe at a
// unit), it flies by itself each frame along the path its kind gives, hits
// the attackable units that enter its trigger, and goes back to its pool
// when its flight ends or it hits.
class Projectile : public PooledObject, public Shot
{
public:
    // Fires the projectile: stores the shot, prepares the kind's flight and
    // takes the first step of it in this frame.
    void initTarget(AttackingObject* origin, Attackable* target, const Vec3& targetPos,
                    const DamageEntity& damage, float height, float speed) override;

    bool IsActivated() const { return isActivated; }
    // Switches the kind on or off; off also gives the projectile back.
    void SetIsActivated(bool value);
    void PlayHitSound();

    // Lent again: active, switched on and still until fired.
    void ToggleOn() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    bool hitOnlyPlayer = false;
    std::string source;

    AttackingObject* Origin() const { return origin.Get(); }
    Attackable* Target() const { return target.Get(); }
    const Vec3& StartPos() const { return start; }
    const Vec3& TargetPos() const { return targetPos; }
    const Vec3& Direction() const { return direction; }
    const DamageEntity& Damage() const { return damage; }
    float Height() const { return height; }
    float Speed() const { return speed; }
    bool TargetInitialized() const { return targetInitialized; }

protected:
    // Looks up the sound handler; kinds prepare their flight.
    virtual void init();
    virtual void updatePosition() = 0;
    virtual void Activate(bool nowActive) = 0;
    virtual void WasFired() {}
    // After a hit: off and back to the pool.
    virtual void HandleHitUnit();

    // Damage, texts, hit reaction and the origin's ranged buffs.
    void hitTarget(Attackable& attackable);
    bool isValidTarget(GameObject& object) const;
    // The projectile's own trigger, switched on or off (kinds that live on
    // after a hit only switch it off).
    void setColliderEnabled(bool on);
    // The hero's position, else the target's, else the aimed point.
    Vec3 heroPosition() const;

    Transform* trans = nullptr;
    Ref<AttackingObject> origin;
    Ref<Attackable> target;
    Vec3 start{0.0f};
    Vec3 targetPos{0.0f};
    Vec3 direction{0.0f};
    DamageEntity damage;
    float height = 0.0f;
    float speed = 0.0f;
    bool isActivated = true;
    bool targetInitialized = false;
    AudioHandler* audioHandler = nullptr;
};

} // namespace qg
