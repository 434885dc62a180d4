#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

class Transform;

// Lets an object sink into the ground after a delay and removes it once it
// is maxSinkHeight below where it started.
class SinkAndDestroy : public Component
{
public:
    QG_COMPONENT(SinkAndDestroy)

    static constexpr float maxSinkHeight = 7.0f;

    void Awake() override;
    void Update() override;

    // Takes the terrain snapping off the object's children so nothing pulls
    // it back up, then sinks at speed units per second after delay game
    // seconds.
    void Sink(float delay, float speed);

    bool IsSinking() const { return doSink; }

private:
    Routine startAfter(float delay);

    float speed = 0.0f;
    float startHeight = 0.0f;
    bool doSink = false;
    Transform* trans = nullptr;
};

} // namespace qg
