/*
 * Throws a handful of coins from one point and moves them by simple arithmetic until the burst
 * ends. Start fills three parallel lists and sets the end time; Update advances the coins each
 * frame, then destroys the spawner's object, to which they are parented.
 */
#include "units/loot/coin_spawner.h"

#include "core/sound/sound_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qg
{

void CoinSpawner::Start()
{
    Random& random = Random::Global();
    World* world = GetGameObject()->GetWorld();
    const Vec3 at = GetTransform()->Position();
    for (int i = 0; i < numberOfCoins && world && coinObject.Get(); ++i)
    {
        const float angle = float(random.Range(0, 360));
        GameObject* coin =
            world->Instantiate(*coinObject.Get(), at, EulerRotation(Vec3(angle)), GetTransform());
        coin->SetActive(true);
        Vec3 direction(random.Range(-1.0f, 1.0f), 0.0f, random.Range(-1.0f, 1.0f));
        // A vector of almost no length is left alone, as normalizing it would divide by nearly
        // zero.
        if (glm::length(direction) > 1e-6f)
            direction = glm::normalize(direction);
        direction *= random.Range(0.0f, 1.0f);
        // Wider throws rise more slowly: at length 1 and velocity 5 the coin loses 0.625 to 1.25.
        velocities.push_back(velocity +
                             velocity * -0.25f * glm::length(direction) * random.Range(0.5f, 1.0f));
        directions.push_back(direction * distributionRadius);
        coins.push_back(&coin->GetTransform());
    }
    // By default 2.2 / 3 gives about 0.73 seconds; Update scales its step by the same factor, so
    // the motion still covers 2.2.
    endTime = Time::GameTime() + lifeTime / float(animationSpeedScale);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayClip(SoundEffectClip::GOLDDROP, at, 1.0f);
}

void CoinSpawner::Update()
{
    if (Time::GameTime() >= endTime)
    {
        Destroy(GetGameObject());
        return;
    }
    const float dt = Time::DeltaTime() * float(animationSpeedScale);
    for (size_t i = 0; i < coins.size(); ++i)
    {
        velocities[i] -= gravity * dt;
        Vec3 p = coins[i]->LocalPosition() + directions[i] * dt;
        p.y += velocities[i] * dt;
        coins[i]->SetLocalPosition(p);
        coins[i]->Rotate(Vec3(-dt * 360.0f, 0.0f, 0.0f));
    }
}

void CoinSpawner::RemapReferences(const ObjectMap& map)
{
    map.Remap(coinObject);
}

} // namespace qg
