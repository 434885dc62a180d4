/*
 * Passes panic from a dying unit to the attackables around it that can take it; each receiver
 * draws its own chance and counts its own flight down.
 */
#include "enemies/flight/panical_object.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "units/combat/attackable.h"
#include "units/parts/unit_manager.h"

namespace qg
{

void PanicalObject::Update()
{
    if (panicActive && !countDown())
        StopRunningAway();
}

void PanicalObject::die()
{
    if (!causesPanic)
        return;
    UnitManager* units = UnitManager::Of(*this);
    if (!units)
        return;
    for (Attackable* near : units->getAllAttackablesInArea(GetGameObject(), panicArea))
        if (PanicalObject* other = near->GetComponent<PanicalObject>(); other && other->canGetPanic)
            other->StartPanic(panicDuration);
}

void PanicalObject::StartPanic(float duration)
{
    // At the default chance of 1 no draw is greater, but StartRunningAway may still refuse.
    if (Random::Global().Range(0.0f, 1.0f) > chanceToPanic)
        return;
    StartRunningAway(duration);
}

} // namespace qg
