/*
 * Connects a thorn plant to the steps of StaticUnit by handing its ThornsBehaviour to wakeParts;
 * on death that behaviour calls back HandleDeath, which passes the news to the pole, if any.
 */
#include "enemies/props/thorns.h"

#include "enemies/bosses/fountain_pole.h"
#include "enemies/props/thorns_behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "units/combat/attackable.h"
#include "units/parts/mono_holder.h"

namespace qg
{

void Thorns::Awake()
{
    thornsBehaviour = GetComponent<ThornsBehaviour>();
    wakeParts(thornsBehaviour);
}

void Thorns::OnDestroy()
{
    // monoHolder is still null if Awake never ran.
    if (monoHolder && monoHolder->attackable)
        monoHolder->attackable->DestroyUnit();
}

void Thorns::HandleDeath()
{
    if (FountainPole* pole = fountainPole.Get())
        pole->SpawnLife();
}

void Thorns::RemapReferences(const ObjectMap& map)
{
    map.Remap(fountainPole);
}

} // namespace qg
