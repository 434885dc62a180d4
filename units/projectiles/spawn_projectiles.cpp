/*
 * Releases a batch of copies once per shot and then pushes them forward each frame until the
 * projectile's lifetime runs out. init clears the timers and the list of handles, and
 * updatePosition advances time, decides when to release and moves what was released. The ring
 * waits for a radius, while fan and wall share one update and differ in placing copies and writing
 * payloads. Call setupObjects before firing, because the fan can release in the very first step.
 */
#include "units/projectiles/spawn_projectiles.h"

#include "core/helpers/asset_library.h"
#include "core/helpers/game_object_factory.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/buffs/buffable_object.h"
#include "units/projectiles/ground_effect.h"

#include <cmath>

namespace qg
{

// Handles whose object has since gone resolve to null and are left out, so the result can be
// shorter than the number released.
std::vector<GameObject*> SpawnProjectile::SpawnedObjects() const
{
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& r : spawnedTrans)
        if (GameObject* o = r.Get())
            out.push_back(o);
    return out;
}

// Gives null without a library, a template or a copy; only a copy that was made joins
// spawnedTrans, the list that moveSpawned walks.
GameObject* SpawnProjectile::spawnCopy(const Quat& rotation)
{
    AssetLibrary* library = AssetLibrary::Current();
    GameObject* original = library ? library->Get(spawnedObject, "") : nullptr;
    GameObject* copy =
        original ? GameObjectFactory::Instantiate(original, GetTransform()->Position(), rotation) : nullptr;
    if (copy)
        spawnedTrans.emplace_back(copy);
    return copy;
}

SourceBuff* SpawnProjectile::payloadOf(GameObject& copy) const
{
    BuffableObject* buffs = copy.GetComponent<BuffableObject>();
    return buffs ? buffs->GetSourceBuff(objectBuff) : nullptr;
}

void SpawnProjectile::moveSpawned(float distance)
{
    for (const Ref<GameObject>& r : spawnedTrans)
        if (GameObject* o = r.Get())
            o->GetTransform().Translate(o->GetTransform().Forward() * distance);
}

// Drops the handles only; objects from an earlier shot are not destroyed. The clamp matters
// because a negative count cast to size_t would become a huge reservation.
void SpawnProjectile::resetSpawned(int expected)
{
    spawnedTrans.clear();
    spawnedTrans.reserve(size_t(std::max(0, expected)));
    objectsSpawned = false;
}

void CircleSpawnProjectile::setupObjects(BuffType buff, float value, float lifeTime)
{
    objectBuff = buff;
    objectValue = value;
    objectLifeTime = lifeTime;
    setup = true;
}

void CircleSpawnProjectile::init()
{
    Projectile::init();
    curLifeTime = 0.0f;
    curRadius = 0.0f;
    resetSpawned(objectsToSpawn);
}

// The lifetime is tested before time is added, so the step that passes maxLifeTime still moves the
// ring and the next one ends it. At speed 4 the default minRadius of 2 is reached after about half
// a second.
void CircleSpawnProjectile::updatePosition()
{
    if (curLifeTime > maxLifeTime)
    {
        setup = false;
        SetIsActivated(false);
        return;
    }
    float dt = Time::DeltaTime();
    curLifeTime += dt;
    curRadius += speed * dt;
    if (objectsSpawned)
        moveSpawned(speed * dt);
    else if (curRadius >= minRadius)
        spawnRing();
}

void CircleSpawnProjectile::spawnRing()
{
    int n = objectsToSpawn;
    for (int i = 0; i < n; ++i)
    {
        // Eight copies face 0, 45, 90 and so on up to 315 degrees. A failed copy leaves a gap, as
        // the others keep their angles.
        GameObject* copy = spawnCopy(YawRotation(360.0f / float(n) * float(i)));
        if (!copy)
            continue;
        // Without setupObjects the payload is left untouched, whatever objectValue holds.
        if (SourceBuff* payload = setup ? payloadOf(*copy) : nullptr)
        {
            payload->value = objectValue;
            if (objectLifeTime != -1.0f)
                payload->maxLifeTime = objectLifeTime;
        }
        // The ring starts at its current radius.
        copy->GetTransform().Translate(copy->GetTransform().Forward() * (speed * curLifeTime));
    }
    // Set even if copies failed, so the release is not tried again every frame.
    objectsSpawned = true;
}

void MultiSpawnProjectile::setupObjects(int count, float lifetime)
{
    objectsToSpawn = count;
    maxLifeTime = lifetime;
    setup = true;
}

void MultiSpawnProjectile::init()
{
    Projectile::init();
    LogMessage("inited");
    curLifeTime = 0.0f;
    // Starting at minDistance lets the first step release the copies at any speed that is not
    // negative.
    curDistance = minDistance;
    resetSpawned(objectsToSpawn);
}

void MultiSpawnProjectile::updatePosition()
{
    if (curLifeTime > maxLifeTime)
    {
        // The next shot spawns the template's number unless set up again.
        objectsToSpawn = spawnObjectsNum;
        setup = false;
        SetIsActivated(false);
        return;
    }
    float dt = Time::DeltaTime();
    curLifeTime += dt;
    curDistance += speed * dt;
    // Moving comes before releasing: new copies are placed at curDistance, which already includes
    // this step, and would otherwise advance twice.
    moveSpawned(speed * dt);
    if (objectsSpawned || curDistance < minDistance)
        return;
    int n = objectsToSpawn;
    for (int i = 0; i < n; ++i)
        if (GameObject* copy = placeCopy(i, n))
        {
            // Ground effects take over the projectile's lifetime even when setupObjects was not
            // called.
            if (GroundEffect* effect = copy->GetComponent<GroundEffect>())
                effect->maxLifeTime = maxLifeTime;
            if (setup)
                writePayload(*copy);
        }
    objectsSpawned = true;
}

GameObject* MultiSpawnProjectile::placeCopy(int i, int n)
{
    // Subtracting half the total spread centres the fan: five copies at 15 degrees turn by -30,
    // -15, 0, 15 and 30, four by -22.5, -7.5, 7.5 and 22.5.
    float yaw = offsetDeg * float(i) - offsetDeg * float(n - 1) / 2.0f;
    GameObject* copy = spawnCopy(LookRotation(direction) * YawRotation(yaw));
    if (copy)
        copy->GetTransform().Translate(copy->GetTransform().Forward() * curDistance);
    return copy;
}

void MultiSpawnProjectile::writePayload(GameObject& copy)
{
    if (SourceBuff* payload = payloadOf(copy))
        payload->value = objectValue;
}

// Hides the fan's setupObjects and leaves maxLifeTime alone.
void WallSpawnProjectile::setupObjects(int count, BuffType buff, float value)
{
    objectsToSpawn = count;
    objectBuff = buff;
    objectValue = value;
    setup = true;
}

// With an even count the middle lies between copies, so the row is not centred: four stand at -3,
// -1.5, 0 and 1.5.
GameObject* WallSpawnProjectile::placeCopy(int i, int n)
{
    GameObject* copy = spawnCopy(LookRotation(direction));
    if (!copy)
        return nullptr;
    Transform& t = copy->GetTransform();
    t.Translate(t.Forward() * curDistance);
    // Along its left axis: five stand at -3, -1.5, 0, 1.5 and 3.
    t.Translate(-t.Right() * (float(i) - std::floor(float(n) * 0.5f)) * offset);
    return copy;
}

void WallSpawnProjectile::writePayload(GameObject& copy)
{
    SourceBuff* payload = payloadOf(copy);
    if (!payload)
    {
        LogError("Cant find buff : " + BuffTypeName(objectBuff));
        return;
    }
    payload->value = objectValue;
}

} // namespace qg
