/*
 * Passes its own awake, start and destroy calls on to the StandingObject that Awake finds beside
 * it; when the handle yields none, they do nothing.
 */
#include "enemies/props/dood_ad.h"

#include "engine/scene/game_object.h"
#include "units/parts/standing_object.h"

namespace qg
{

void DoodAd::Awake()
{
    standingObject = GetComponent<StandingObject>();
    if (StandingObject* body = standingObject.Get())
        body->AwakeUnit();
}

void DoodAd::Start()
{
    if (StandingObject* body = standingObject.Get())
        body->StartUnit();
}

void DoodAd::OnDestroy()
{
    if (StandingObject* body = standingObject.Get())
        body->DestroyUnit();
}

} // namespace qg
