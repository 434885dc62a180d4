/*
 * Drives a monster house's parts by hand and steers the mobs its spawner lets out. Waking,
 * starting and updating are passed on from here, so the parts run in the order written below. Two
 * subscriptions on the spawner then move each new mob to the door and sink those that are removed.
 */
#include "levels/houses/house.h"

#include "core/context/scope.h"
#include "enemies/follow_behaviour.h"
#include "enemies/spawners/mob_spawner.h"
#include "enemies/summons/sink_and_destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "levels/houses/house_behaviour.h"
#include "units/movement/animated_object.h"
#include "units/parts/standing_object.h"
#include "world/terrain/terrain_manager.h"

namespace qg
{

void House::Awake()
{
    animated = GetComponent<AnimatedObject>();
    behaviour = GetComponent<HouseBehaviour>();
    standingObject = GetComponent<StandingObject>();
    if (animated)
        animated->AwakeUnit();
    if (behaviour)
        behaviour->AwakeUnit();
    if (standingObject)
        standingObject->AwakeUnit();
}

void House::Start()
{
    // Runs in the reverse order of Awake. Starting the behaviour puts the house to sleep.
    if (standingObject)
        standingObject->StartUnit();
    if (behaviour)
        behaviour->StartUnit();
    if (animated)
        animated->StartUnit();
    if (MobSpawner* spawner = Spawner())
    {
        mobSpawned.Listen(*spawner, spawner->OnMobSpawned, [this](GameObject* mob) { onMobSpawned(mob); });
        mobRemoved.Listen(*spawner, spawner->OnMobRemoved, [this](GameObject* mob) { onMobRemoved(mob); });
    }
}

void House::Update()
{
    if (behaviour)
        behaviour->UpdateUnit();
}

// The mob comes out of the door and walks to where the spawner put it.
void House::onMobSpawned(GameObject* mob)
{
    if (!mob)
        return;
    // The spot is read before the body is moved. With a spot of (4, 0, 7) and the house at (0, 0,
    // 0), the target is x 4, z 7 at ground height, and the mob starts at the origin.
    Transform& body = mob->GetTransform();
    const Vec3 spot = body.Position();
    if (FollowBehaviour* follow = mob->GetComponent<FollowBehaviour>())
        follow->SetForceTargetPosition(
            Vec3(spot.x, TerrainManager::Of(ScopeOf(*this)).HeightAt(body.LocalPosition()), spot.z));
    body.SetPosition(GetTransform()->Position());
}

void House::onMobRemoved(GameObject* mob)
{
    if (!mob || !mob->ActiveInHierarchy())
        return;
    // A mob that already has the part keeps it, so no second one is added.
    SinkAndDestroy* sink = mob->GetComponent<SinkAndDestroy>();
    if (!sink)
        sink = mob->AddComponent<SinkAndDestroy>();
    sink->Sink(sinkDelay, sinkSpeed);
}

} // namespace qg
