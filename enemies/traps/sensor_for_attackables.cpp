/*
 * Keeps the list of attackables inside a trigger volume and reports its changes. Physics callbacks
 * and deaths alike go through Add and Remove, which keep the list entry, the death subscription
 * and the raised event in step.
 */
#include "enemies/traps/sensor_for_attackables.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "units/combat/attackable.h"

#include <algorithm>

namespace qg
{

void SensorForAttackables::Awake()
{
    trans = GetTransform();
}

void SensorForAttackables::OnTriggerEnter(Collider& other)
{
    if (Attackable* actor = other.GetGameObject()->GetComponent<Attackable>())
        Add(*actor);
}

void SensorForAttackables::OnTriggerExit(Collider& other)
{
    if (Attackable* actor = other.GetGameObject()->GetComponent<Attackable>())
        Remove(*actor);
}

void SensorForAttackables::Add(Attackable& actor)
{
    // An actor with several colliders can enter more than once; this keeps it from being listed
    // and subscribed twice.
    bool inside =
        std::any_of(actors.begin(), actors.end(), [&](const Sensed& s) { return s.actor.Get() == &actor; });
    if (inside || !actor.IsAlive())
        return;
    HandlerId handler = actor.OnDeath.Add([this](Attackable& dying) { Actor_OnDeath(dying); });
    actors.push_back({Ref<Attackable>(&actor), handler});
    // Raised last, so a listener that asks for Actors() already finds the newcomer.
    sensorEvent.Raise(SensorEvent::ActorDetected, actor);
}

void SensorForAttackables::Remove(Attackable& actor)
{
    auto it =
        std::find_if(actors.begin(), actors.end(), [&](const Sensed& s) { return s.actor.Get() == &actor; });
    // An actor that died inside is already off the list when its collider leaves, so ActorLeft is
    // not raised a second time.
    if (it == actors.end())
        return;
    // The id has to be read before erase invalidates the iterator.
    actor.OnDeath.Remove(it->onDeath);
    actors.erase(it);
    sensorEvent.Raise(SensorEvent::ActorLeft, actor);
}

void SensorForAttackables::Actor_OnDeath(Attackable& actor)
{
    Remove(actor);
}

std::vector<Attackable*> SensorForAttackables::Actors() const
{
    std::vector<Attackable*> living;
    for (const Sensed& s : actors)
        if (Attackable* actor = s.actor.Get())
            living.push_back(actor);
    return living;
}

void SensorForAttackables::OnDestroy()
{
    // The handlers capture this sensor, so they must come off actors that outlive it. No ActorLeft
    // is raised here.
    for (const Sensed& s : actors)
        if (Attackable* actor = s.actor.Get())
            actor->OnDeath.Remove(s.onDeath);
    actors.clear();
}

} // namespace qg
