/*
 * Registers the summon components under text names and ties their settable members to names as
 * well. Plain members are bound by pointer, while the sound lists go through a parser that fills
 * the vector from text. The strings are a contract with the data that uses them: changing one
 * still compiles but breaks that data.
 */
#include "enemies/summons/summon_components.h"

#include "core/sound/sound_effect_clip.h"
#include "enemies/summons/bursting.h"
#include "enemies/summons/hover_to_attackable.h"
#include "enemies/summons/sink_and_destroy.h"
#include "enemies/summons/spawned_object.h"
#include "enemies/summons/spawned_object_behaviour.h"
#include "engine/assets/component_registry.h"

namespace qg
{

void RegisterSummonComponents(ComponentRegistry& registry)
{
    // A registered name need not match its member: "SectionId" sets sectionId. The sound lambdas
    // pass ParseList's result on to the registry.
    registry.Register<SpawnedObject>("SpawnedObject")
        .Field<bool>("randomRotated", &SpawnedObject::randomRotated)
        .Field("SectionId", &SpawnedObject::sectionId)
        .Property("birthSounds", [](SpawnedObject& summon, std::string_view text)
                  { return SoundEffect::ParseList(text, summon.birthSounds); })
        .Property("deathSounds", [](SpawnedObject& summon, std::string_view text)
                  { return SoundEffect::ParseList(text, summon.deathSounds); });
    registry.Register<SpawnedObjectBehaviour>("SpawnedObjectBehaviour")
        .Field("maxLifeTime", &SpawnedObjectBehaviour::maxLifeTime)
        .Field<bool>("canDie", &SpawnedObjectBehaviour::canDie)
        .Field<bool>("hasBirthAnimation", &SpawnedObjectBehaviour::hasBirthAnimation);
    registry.Register<HoverToAttackable>("HoverToAttackable")
        .Field("targetSqrDistance", &HoverToAttackable::targetSqrDistance)
        .Field("speed", &HoverToAttackable::speed)
        .Field("maxLifeTime", &HoverToAttackable::maxLifeTime);
    // No fields are bound here, as the delay and speed arrive through Sink.
    registry.Register<SinkAndDestroy>("SinkAndDestroy");
    registry.Register<Bursting>("Bursting");
}

} // namespace qg
