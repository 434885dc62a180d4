#include "enemies/props/thorns.h"

#include "enemies/props/thorns_behaviour.h"
#include "engine/scene/game_object.h"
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
    if (monoHolder && monoHolder->attackable)
        monoHolder->attackable->DestroyUnit();
}

void Thorns::HandleDeath() {}

} // namespace qg
