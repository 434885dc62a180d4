/*
 * Makes the boss components known to the registry by name, with the values and object references a
 * template can set on them. The behaviours share one helper for the fight values, and the
 * attackers and the moving object go through helpers for their base classes. Quest directors,
 * arena parts and the shaman's orb are registered directly. Text that needs parsing goes through a
 * Property with its own function.
 */
#include "enemies/bosses/boss_components.h"

#include "enemies/bosses/boss_attacking_objects.h"
#include "enemies/bosses/boss_behaviour.h"
#include "enemies/bosses/boss_moving_object.h"
#include "enemies/bosses/boss_oger_lord_behaviour.h"
#include "enemies/bosses/boss_satyr_behaviour.h"
#include "enemies/bosses/fountain_pole.h"
#include "enemies/bosses/fountain_quest.h"
#include "enemies/bosses/oger_lord_quest.h"
#include "enemies/bosses/shaman_boss_projectile.h"
#include "enemies/bosses/trigger_zone.h"
#include "engine/assets/component_registry.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "units/attack/attacker_values.h"
#include "units/combat/attackable.h"
#include "units/parts/unit_values.h"

namespace qg
{

namespace
{
// The values every boss's machine reads from its template.
template <class T> ComponentRegistry::Builder<T>& fightValues(ComponentRegistry::Builder<T>&& builder)
{
    // T must derive from BossFightBehaviour. The value types are spelled out because the members
    // belong to base classes of T: a pointer to a base member converts to one of T, but template
    // argument deduction does not make that conversion. The result refers to the builder passed
    // in, usually a temporary, so a caller must finish its chain in the same statement.
    return builder.template Field<float>("maxDetectRange", &EnemyBehaviour::maxDetectRange)
        .template Field<bool>("startWithIdleInsteadOfSleep", &EnemyBehaviour::startWithIdleInsteadOfSleep)
        .template Field<float>("startDistance", &BossFightBehaviour::startDistance)
        .template Field<float>("fightDuration", &BossFightBehaviour::fightDuration)
        .template Field<float>("summonDuration", &BossFightBehaviour::summonDuration);
}
} // namespace

void RegisterBossComponents(ComponentRegistry& registry)
{
    // The strings are the names templates use and are independent of the C++ names: a member can
    // be renamed freely, but a changed string no longer matches existing templates. droppingObject
    // is a plain path, looked up when the drop is made, while summonFXContainer points at another
    // object and so is a Reference.
    fightValues(registry.Register<BossBehaviour>("BossBehaviour"))
        .Field("droppingObject", &BossBehaviour::droppingObject)
        .Reference("summonFXContainer", &BossBehaviour::summonFXContainer);
    fightValues(registry.Register<BossSatyrBehaviour>("BossSatyrBehaviour"))
        .Reference("summonFX", &BossSatyrBehaviour::summonFX);
    fightValues(registry.Register<BossOgerLordBehaviour>("BossOgerLordBehaviour"))
        .Field("keyPrefab", &BossOgerLordBehaviour::keyPrefab)
        .Reference("cutsceneLight", &BossOgerLordBehaviour::cutsceneLight);

    // The strength read here does not change the boss's own blow, which passes BOSS_KNOCK_BACK to
    // pushBack.
    attackValues(registry.Register<BossAttackingObject>("BossAttackingObject"))
        .template Field<float>("pushBackStrength", &AttackingObjectMelee::pushBackStrength);
    // These three derive from AttackingObjectMeleeRange and so share its helper, unlike the purely
    // melee BossAttackingObject above.
    meleeRangeValues(registry.Register<BossShamanAttackingObject>("BossShamanAttackingObject"));
    meleeRangeValues(registry.Register<BossDarkMageAttackingObject>("BossDarkMageAttackingObject"));
    meleeRangeValues(registry.Register<BossOgerLordAttackingObject>("BossOgerLordAttackingObject"));
    // It has no values to read, but registering it still ties the name to the class.
    registry.Register<BossSatyrAttackingObject>("BossSatyrAttackingObject");
    movementValues(registry.Register<BossMovingObject>("BossMovingObject"))
        .Field("camshakeOnFootstep", &BossMovingObject::camshakeOnFootstep)
        .Field("cameraShakeAtNearest", &BossMovingObject::cameraShakeAtNearest)
        .Field("camshakeMinDistance", &BossMovingObject::camshakeMinDistance)
        .Field("camshakeMaxDistance", &BossMovingObject::camshakeMaxDistance)
        .Property("footstepSounds", [](BossMovingObject& body, std::string_view text)
                  { return SoundEffect::ParseList(text, body.footstepSounds); });

    registry.Register<FountainQuest>("FountainQuest")
        .Reference("fountainModel", &FountainQuest::fountainModel)
        .ReferenceList("fountainThorns", &FountainQuest::fountainThorns)
        .Reference("questCollider", &FountainQuest::questCollider)
        .Field("duration", &FountainQuest::duration);
    registry.Register<FountainPole>("FountainPole")
        .Field("lifePrefab", &FountainPole::lifePrefab)
        .Reference("lampEffect", &FountainPole::lampEffect)
        .Reference("lifeEffect", &FountainPole::lifeEffect);
    registry.Register<OgerLordQuest>("OgerLordQuest")
        .Reference("triggerZone", &OgerLordQuest::triggerZone)
        .Reference("triggerZonePotion", &OgerLordQuest::triggerZonePotion)
        .Field("DamagePotion", &OgerLordQuest::DamagePotion);
    registry.Register<TriggerZone>("TriggerZone");
    // hitOnlyPlayer belongs to the Projectile base, hence the explicit type, as in fightValues.
    registry.Register<ShamanBossProjectile>("ShamanBossProjectile")
        .Field<bool>("hitOnlyPlayer", &Projectile::hitOnlyPlayer)
        .Field("followingDamp", &ShamanBossProjectile::followingDamp)
        .Field("maxLifeTime", &ShamanBossProjectile::maxLifeTime)
        .Field("fadeDur", &ShamanBossProjectile::fadeDur)
        .Field("impactFX", &ShamanBossProjectile::impactFX)
        .Property("soundFX",
                  [](ShamanBossProjectile& orb, std::string_view text)
                  {
                      // A name that gives no clip leaves soundFX as it was, and the function
                      // answers false.
                      auto clip = SoundEffect::FromName(text);
                      if (clip)
                          orb.soundFX = *clip;
                      return clip.has_value();
                  });
}

} // namespace qg
