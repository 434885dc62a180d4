#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <vector>

namespace qg
{

class Attackable;
class Collider;
class Transform;

// A trigger volume that knows which living attackables stand in it, in
// order of entry, and tells when one comes or goes (also by dying).
class SensorForAttackables : public Component
{
public:
    QG_COMPONENT(SensorForAttackables)

    enum class SensorEvent
    {
        ActorDetected = 0,
        ActorLeft = 1
    };
    using SensorEventDelegate = Event<SensorEvent, Attackable&>;

    SensorEventDelegate sensorEvent;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;

    void Add(Attackable& actor);
    void Remove(Attackable& actor);
    void Actor_OnDeath(Attackable& actor);

    // The living actors inside, in order of entry.
    std::vector<Attackable*> Actors() const;
    bool hasActorsDetected() const { return !actors.empty(); }

private:
    struct Sensed
    {
        Ref<Attackable> actor;
        HandlerId onDeath = 0;
    };
    std::vector<Sensed> actors;
    Transform* trans = nullptr;
};

} // namespace qg
