/*
 * Offers a life pick-up, waits after it is taken and offers the next. SpawnLife places the pick-up
 * and listens to it; CollectLife stops listening, starts the wait and its routine, which ends in
 * SpawnLife again. Meanwhile Update brightens the lamp from the time stored at the pick-up.
 */
#include "enemies/bosses/fountain_pole.h"

#include "core/helpers/asset_library.h"
#include "core/helpers/custom_time.h"
#include "engine/core/log.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/loot/collectable.h"

#include <algorithm>

namespace qg
{

void FountainPole::Start()
{
    if (ParticleSystem* lamp = lampEffect.Get())
    {
        // Update overwrites the lamp's colour, so the full colour has to be kept first.
        startColor = lamp->startColor;
        lamp->Play();
        lamp->Stop();
    }
    if (ParticleSystem* life = lifeEffect.Get())
    {
        life->Play();
        life->Stop();
    }
}

void FountainPole::SpawnLife()
{
    isWaiting = false;
    AssetLibrary* library = AssetLibrary::Current();
    const GameObject* pickUpTemplate = library && !lifePrefab.empty() ? library->Get(lifePrefab) : nullptr;
    if (!pickUpTemplate)
    {
        LogWarning("FountainPole " + GetGameObject()->Name() + " has no life pick-up " + lifePrefab);
        return;
    }
    GameObject* pickUp = GetGameObject()->GetWorld()->Instantiate(*pickUpTemplate, GetTransform()->Position(),
                                                                  Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Drops the listener on an earlier pick-up before offered and pickUpHandler are replaced;
    // without this its handler id would be lost.
    leavePickUp();
    if (Collectable* collectable = pickUp->GetComponentInChildren<Collectable>())
    {
        offered = collectable;
        pickUpHandler = collectable->OnPickUp.Add([this](Collectable& taken) { CollectLife(taken); });
    }
    if (ParticleSystem* lamp = lampEffect.Get(); lamp && !lamp->IsAlive())
        lamp->Play();
    if (ParticleSystem* life = lifeEffect.Get())
        life->Play();
}

void FountainPole::CollectLife(Collectable&)
{
    // Unsubscribing first lets one pick-up start only one wait.
    leavePickUp();
    isWaiting = true;
    spawnedTime = CustomTime::RealtimeSinceStartup();
    if (ParticleSystem* life = lifeEffect.Get())
        life->Stop();
    StartRoutine(respawnLater());
}

Routine FountainPole::respawnLater()
{
    co_await WaitForSeconds{respawnTime};
    SpawnLife();
}

void FountainPole::Update()
{
    ParticleSystem* lamp = lampEffect.Get();
    if (!isWaiting || !lamp)
        return;
    // Ten seconds into a wait of 40 the brightness is 0.25, so a red of 0.8 shows as 0.2. The cap
    // holds the lamp at its own colour if this clock passes respawnTime before the routine does.
    float brightness = std::min((CustomTime::RealtimeSinceStartup() - spawnedTime) / respawnTime, 1.0f);
    lamp->startColor =
        Color(startColor.r * brightness, startColor.g * brightness, startColor.b * brightness, 1.0f);
}

void FountainPole::leavePickUp()
{
    if (Collectable* collectable = offered.Get())
        collectable->OnPickUp.Remove(pickUpHandler);
    offered = nullptr;
}

void FountainPole::OnDestroy()
{
    // The handler captures this pole, so it must not outlive it on a pick-up still lying there.
    leavePickUp();
}

void FountainPole::RemapReferences(const ObjectMap& map)
{
    map.Remap(lampEffect);
    map.Remap(lifeEffect);
}

} // namespace qg
