/*
 * Settles the landing point once in Start by casting rays, then slides the object there in Update
 * and destroys only this component on arrival. foundPlace links the two: Update does nothing until
 * it is set, and landing clears it again.
 */
#include "enemies/traps/throw_towards_player.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

#include <algorithm>

namespace qg
{

namespace
{
constexpr float RAISE = 0.5f;

Vec3 turnedAboutUp(const Vec3& v, float degrees)
{
    return YawRotation(degrees) * v;
}
} // namespace

void ThrowTowardsPlayer::Start()
{
    startPosition = GetTransform()->Position() + Vec3(0.0f, RAISE, 0.0f);
    UnitManager* units = UnitManager::Of(*this);
    Player* hero = units ? units->Hero() : nullptr;
    Vec3 heroPoint = (hero ? hero->GetTransform()->Position() : startPosition) + Vec3(0.0f, RAISE, 0.0f);
    Vec3 toHero = heroPoint - startPosition;
    // With the default limits a hero 2 units away gives a throw of 4, and one 12 away gives 8. The
    // last resort below ignores this length and lands on the hero's point itself.
    float length = std::clamp(glm::length(toHero), minDist, maxDist);
    // A zero vector has no direction to normalize, so +Z stands in for it.
    Vec3 line = glm::length(toHero) > 0.0f ? glm::normalize(toHero) : Vec3(0.0f, 0.0f, 1.0f);
    float side = Random::Global().Value() < 0.5f ? -1.0f : 1.0f;

    PhysicsWorld* physics = PhysicsWorld::Of(GetGameObject());
    for (int k = 1; k <= TRIES; ++k)
    {
        // With side at -1 the third try looks 60 degrees to the negative side. The first ray that
        // meets nothing over the full length wins; without a physics world that is the first try.
        Vec3 direction = turnedAboutUp(line, side * STEP_DEGREES * float(k));
        RaycastHit hit;
        if (!physics || !physics->Raycast(startPosition, direction, length, ~0u, hit))
        {
            targetDir = direction;
            targetPosition = startPosition + direction * length;
            foundPlace = true;
            return;
        }
        LogMessage("COLLIDED with: " +
                   (hit.collider ? hit.collider->GetGameObject()->Name() : std::string()));
    }
    LogMessage("Cant Find any place to throw to! - throw directly to player!");
    targetPosition = heroPoint;
    targetDir = line;
    foundPlace = true;
}

void ThrowTowardsPlayer::Update()
{
    if (!foundPlace)
        return;
    // Progress runs from 0 to 1, and the cap makes the last step end exactly on the target. The
    // lower bound on throwTime keeps a zero from dividing.
    curTime = std::min(curTime + Time::DeltaTime() / std::max(throwTime, 1e-4f), 1.0f);
    GetTransform()->SetPosition(glm::mix(startPosition, targetPosition, curTime));
    if (curTime < 1.0f)
        return;
    // Landed: the object stays, the part goes.
    foundPlace = false;
    Destroy(this);
}

} // namespace qg
