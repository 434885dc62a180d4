#pragma once

#include "engine/core/handle.h"
#include "units/buffs/source_buff.h"
#include "units/projectiles/projectile.h"

#include <string>
#include <vector>

namespace qg
{

class GameObject;

// A projectile that stays where it was fired and releases new (unpooled)
// copies of spawnedObject that move on by themselves; it ends after
// maxLifeTime. It lives on after a hit with its trigger off.
class SpawnProjectile : public Projectile
{
public:
    std::string spawnedObject; // full resource path of the released template
    float maxLifeTime = 4.0f;
    BuffType objectBuff = BuffType::CurHealth;
    float objectValue = 0.0f;

    float CurLifeTime() const { return curLifeTime; }
    bool ObjectsSpawned() const { return objectsSpawned; }
    // The released objects still there, in the order they were made.
    std::vector<GameObject*> SpawnedObjects() const;

protected:
    void Activate(bool nowActive) override { setColliderEnabled(nowActive); }
    void HandleHitUnit() override { setColliderEnabled(false); }

    // A new copy of spawnedObject at the projectile's position with that rotation.
    GameObject* spawnCopy(const Quat& rotation);
    // The copy's first definition of kind objectBuff: null without one.
    SourceBuff* payloadOf(GameObject& copy) const;
    // Moves every released object along its own forward axis.
    void moveSpawned(float distance);
    void resetSpawned(int expected);

    float curLifeTime = 0.0f;
    bool setup = false;
    bool objectsSpawned = false;
    std::vector<Ref<GameObject>> spawnedTrans;
};

// Releases a ring of objects once its radius reaches minRadius; the ring
// widens at the projectile's speed.
class CircleSpawnProjectile : public SpawnProjectile
{
public:
    QG_COMPONENT(CircleSpawnProjectile)

    // The payload of every ring object; a lifetime of -1 keeps the template's.
    void setupObjects(BuffType buff, float value, float lifeTime);

    float minRadius = 2.0f;
    int objectsToSpawn = 8;
    float objectLifeTime = -1.0f;

    float CurRadius() const { return curRadius; }

protected:
    void init() override;
    void updatePosition() override;

private:
    void spawnRing();

    float curRadius = 0.0f;
};

// Releases a fan of objects centred on its flight direction.
class MultiSpawnProjectile : public SpawnProjectile
{
public:
    QG_COMPONENT(MultiSpawnProjectile)

    // The number of objects and the projectile's lifetime for this shot.
    void setupObjects(int count, float lifetime);

    float minDistance = 0.2f;
    int spawnObjectsNum = 5;
    float offsetDeg = 15.0f;

    int ObjectsToSpawn() const { return objectsToSpawn; }

    void Awake() override { objectsToSpawn = spawnObjectsNum; }

protected:
    void init() override;
    void updatePosition() override;
    // Places copy i of n: the fan turns each, the wall shifts each sideways.
    virtual GameObject* placeCopy(int i, int n);
    virtual void writePayload(GameObject& copy);

    int objectsToSpawn = 5;
    float curDistance = 0.0f;
};

// Releases a wall of objects across its flight direction.
class WallSpawnProjectile : public MultiSpawnProjectile
{
public:
    QG_COMPONENT(WallSpawnProjectile)

    void setupObjects(int count, BuffType buff, float value);

    float offset = 1.5f;

protected:
    GameObject* placeCopy(int i, int n) override;
    void writePayload(GameObject& copy) override;
};

} // namespace qg
