/*
 * Carries out the bosses' blows: damage, reaction of the struck unit and throw back. The shaman,
 * the mage and the general melee boss strike their current target through one shared path. The
 * ogre lord instead chooses club or projectile when its attack clip starts, acts on that choice at
 * the trigger, and may not turn from then until the attack finishes.
 */
#include "enemies/bosses/boss_attacking_objects.h"

#include "core/context/scope.h"
#include "enemies/bosses/boss_oger_lord_behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/camera/camera_shaker.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

namespace qg
{

namespace
{
// Resolves the attacker's own hit on the struck unit: texts, the forced
// reaction and buffs (of the hero only, unless every struck unit reacts),
// and always the throw back.
void bossBlow(AttackingObject& attacker, Attackable& struck, bool everyoneReacts = false)
{
    DamageEntity damage(attacker.TotalAttackDamage(), attacker.lifeSteal, attacker.critChance,
                        attacker.critDamage);
    DamageReport report = DamageCalculator::calculateDamage(&attacker, struck, damage);
    if (auto hooks = ScopeOf(attacker).Find<AttackingObject::Hooks>(); hooks && hooks->showDamageReportTexts)
        hooks->showDamageReportTexts(&attacker, struck, report);
    MonoHolder* parts = struck.GetComponent<MonoHolder>();
    // A unit without a MonoHolder gets no reaction and no buffs, even with everyoneReacts, but is
    // still thrown back.
    if (parts && (everyoneReacts || parts->player))
    {
        struck.hit(&attacker, report, true);
        attacker.checkBuffsByMeleeAttack(*parts);
    }
    attacker.pushBack(struck, BOSS_KNOCK_BACK);
}

void blowOnTarget(AttackingObject& attacker)
{
    MonoHolder* target = attacker.Target();
    if (target && target->attackable)
        bossBlow(attacker, *target->attackable);
}
} // namespace

void BossAttackingObject::attackSuccess()
{
    blowOnTarget(*this);
}

void BossShamanAttackingObject::onAttackSuccess()
{
    blowOnTarget(*this);
}

void BossDarkMageAttackingObject::onAttackSuccess()
{
    blowOnTarget(*this);
}

void BossOgerLordAttackingObject::startAttackAni()
{
    BossOgerLordBehaviour* behaviour = GetComponent<BossOgerLordBehaviour>();
    // Copied from the behaviour once per attack, so the trigger later acts on the same choice that
    // picked the clip and the sound. Without that behaviour the boss uses the club.
    attackWithRange = behaviour && behaviour->attackWithRange;
    if (AnimatedObject* animation = parts()->animatedObject.Get())
        animation->showAttackAni(attackWithRange ? "attackRange" : "attackMelee");
    if (attackWithRange)
        PlayRangeAttackSound();
    else
        PlayAttackSound();
}

void BossOgerLordAttackingObject::attackTrigger()
{
    if (attackWithRange)
        startRangeAttack();
    else
        club();
    // attackFinished must follow to lift this block, or the boss could no longer turn.
    if (MovingObject* moving = parts()->movingObject.Get())
        moving->SetBlockRotation(true);
}

void BossOgerLordAttackingObject::club()
{
    Transform* self = GetTransform();
    // The centre lies 2.5 units in front of the boss and splashRange is 2.5 too, so the area can
    // reach back to the boss itself; the loop therefore leaves out its own object.
    Vec3 point = self->Position() + Forward(self->Rotation()) * clubDistance;
    if (UnitManager* units = UnitManager::Of(*this))
        for (Attackable* struck : units->getAllAttackablesInArea(GetGameObject(), splashRange, point))
            if (!struck->IsDead() && struck->GetGameObject() != GetGameObject())
                bossBlow(*this, *struck, true);
    // The camera shakes even when the club struck nobody.
    if (CameraShaker* shaker = ScopeOf(*this).Find<CameraShaker>().Get())
        shaker->Shake(CLUB_SHAKE, CLUB_SHAKE_DECAY);
}

void BossOgerLordAttackingObject::attackFinished()
{
    if (MovingObject* moving = parts()->movingObject.Get())
        moving->SetBlockRotation(false);
}

} // namespace qg
