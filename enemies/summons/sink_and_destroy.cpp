/*
 * Lowers its object after a delay and destroys it once it is more than maxSinkHeight below its
 * starting height. Sink stores the speed and begins the wait, startAfter sets doSink, and Update
 * does the moving.
 */
#include "enemies/summons/sink_and_destroy.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/movement/game_object_grounder.h"

namespace qg
{

void SinkAndDestroy::Awake()
{
    trans = GetTransform();
}

void SinkAndDestroy::Sink(float delay, float sinkSpeed)
{
    speed = sinkSpeed;
    if (GameObjectGrounder* grounder = GetGameObject()->GetComponentInChildren<GameObjectGrounder>(true))
        Destroy(grounder);
    StartRoutine(startAfter(delay));
}

Routine SinkAndDestroy::startAfter(float delay)
{
    co_await WaitForSeconds{delay};
    // Read after the delay, so movement during the wait does not count toward the depth.
    startHeight = trans->Position().y;
    doSink = true;
}

void SinkAndDestroy::Update()
{
    if (!doSink)
        return;
    Vec3 position = trans->Position();
    position.y -= speed * Time::DeltaTime();
    trans->SetPosition(position);
    if (position.y < startHeight - maxSinkHeight)
    {
        doSink = false;
        Destroy(GetGameObject());
    }
}

} // namespace qg
