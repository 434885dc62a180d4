/*
 * Runs one attack of a unit from its start to the end of its clip. EnterAttackState starts the
 * animation and turns clip length and cooldown into end times on the game clock. The clip's attack
 * event then reaches attackAnimationHandler, which marks the attack as struck and calls
 * attackTrigger of the concrete kind, and that kind resolves the hit through strikeTarget or
 * fireProjectile. UpdateUnit turns the unit meanwhile and reports the end through attackFinished.
 * StartUnit has to run first, since it fills the part table and the mask that the sight line uses,
 * and connects the animation event.
 */
#include "units/attack/attacking_object.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/helpers/general_helper.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "units/attack/shot.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/movement/animated_object.h"
#include "units/movement/animation_handler.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/standing_object.h"

namespace qg
{

namespace
{
// A unit without a standing part counts as a point.
float bodyRadius(const MonoHolder& unit)
{
    return unit.standingObject ? unit.standingObject->gridRadius : 0.0f;
}

float halfHeight(const MonoHolder& unit)
{
    return unit.characterController ? unit.characterController->Height() * 0.5f : 0.0f;
}
} // namespace

// Cooldown and clip end are absolute times on this clock, so comparing them with now() is enough
// and nothing has to be counted down.
float AttackingObject::now()
{
    return float(Time::GameTime());
}

// Looks the table up on first use and keeps the pointer. The const methods cannot fill it, so they
// test monoHolder for null instead.
MonoHolder* AttackingObject::parts()
{
    if (!monoHolder)
        monoHolder = MonoHolder::Of(*GetGameObject());
    return monoHolder;
}

void AttackingObject::StartUnit()
{
    parts();
    raycastMask = GeneralHelper::CreateRaycastMaskForUnit(*GetGameObject());
    if (!monoHolder->player && GetGameObject()->Layer() != Layers::NameToLayer("Enemys"))
        LogWarning(GetGameObject()->Name() +
                   " is not on the Enemy layer. An AttackingObject should always be on the Enemy layer!");
    // The callback holds a Ref instead of this, so an animation event that arrives after the
    // attacker is gone does nothing.
    if (AnimationHandler* handler = GetGameObject()->GetComponentInChildren<AnimationHandler>())
        handler->strike = [self = Ref<AttackingObject>(this)]
        {
            if (AttackingObject* attacker = self.Get())
                attacker->attackAnimationHandler();
        };
}

// Keeps the target's part table, not its life part; null clears the target.
void AttackingObject::InitNewTarget(Attackable* newTarget)
{
    target = newTarget ? MonoHolder::Of(*newTarget->GetGameObject()) : nullptr;
}

bool AttackingObject::HasTarget() const
{
    MonoHolder* t = target.Get();
    return t && t->attackable && !t->attackable->IsDead();
}

void AttackingObject::faceTarget()
{
    MonoHolder* t = target.Get();
    if (!monoHolder || !monoHolder->movingObject || !t)
        return;
    // Two units on the same spot give a zero vector, which cannot be normalised, so the old
    // direction stays.
    Vec3 to = t->trans->Position() - monoHolder->trans->Position();
    if (glm::length(to) > 1e-5f)
        monoHolder->movingObject->setRunningDirection(glm::normalize(to));
}

void AttackingObject::UpdateUnit()
{
    MonoHolder* t = target.Get();
    if (!monoHolder || !monoHolder->movingObject || !t || !monoHolder->interactiveObject)
        return;
    ActionState action = monoHolder->interactiveObject->CurrentAction();
    if (action != ActionState::Attack && action != ActionState::AttackCooldown)
        return;
    faceTarget();
    // The target is let go at 0.1 life or less, after the unit has turned to it one last time. The
    // local t is not used below this point.
    if (!t->attackable || t->attackable->CurLife() <= 0.1f)
        target = nullptr;
    // attackTriggered stays set until the next EnterAttackState, so attackFinished can run on
    // several updates and an override must bear repetition.
    if (attackTriggered && now() >= attackAnimationTime)
        attackFinished();
}

void AttackingObject::startAttackAni()
{
    // An attack that cannot be cancelled sounds at its start. A cancellable one waits for the
    // strike in attackTrigger, so that a cancelled attack stays silent.
    if (!canCancelAttack)
        PlayAttackAnimationSound();
    if (monoHolder && monoHolder->animatedObject)
        monoHolder->animatedObject->showRandomAttackAni();
}

void AttackingObject::EnterAttackState()
{
    parts();
    // The animation must start before the clip length is read, because the choice of clip decides
    // the length. Without an animated part the length is 0 and IsAttacking is false at once.
    startAttackAni();
    float clip = monoHolder->animatedObject ? monoHolder->animatedObject->CurrentAttackingClipLength() : 0.0f;
    attackAnimationTime = now() + clip;
    // Begun at 10.0 with a clip of 0.8 s, a cooldown of 1.5 s and a speed multiplier of 2, the
    // clip ends at 10.8 and the cooldown at 10.75. CanAttack then waits for the later of the two.
    curAttackCooldown = now() + attackCooldown * (1.0f / attackSpeedMultiplier);
    attackTriggered = false;
    faceTarget();
}

void AttackingObject::attackAnimationHandler()
{
    // parts() fills monoHolder before the right side of the test reads it. An event that comes
    // after the unit has left the Attack action is dropped without a strike.
    if (!parts()->interactiveObject || monoHolder->interactiveObject->CurrentAction() != ActionState::Attack)
        return;
    // Set before the strike, so that stopAttack or cancelAttack called from within it leaves the
    // times alone.
    attackTriggered = true;
    attackTrigger();
}

void AttackingObject::stopAttack()
{
    if (IsAttacking() && !attackTriggered)
    {
        // Zero lies in the past of the game clock, so clip and cooldown both count as over.
        curAttackCooldown = 0.0f;
        attackAnimationTime = 0.0f;
    }
}

void AttackingObject::cancelAttack()
{
    if (attackTriggered)
        return;
    // The tests compare with "less than", so an end time of now() is already over. Unlike
    // stopAttack this does not ask whether the clip is still running.
    curAttackCooldown = now();
    attackAnimationTime = now();
}

void AttackingObject::SetCooldown(float scale)
{
    // Replaces the cooldown, counted from now: 1.5 s at multiplier 1.5 and scale 0.5 gives 0.5 s.
    curAttackCooldown = now() + attackCooldown / attackSpeedMultiplier * scale;
}

bool AttackingObject::IsAttacking() const
{
    return now() < attackAnimationTime;
}

bool AttackingObject::IsAttackOnCooldown() const
{
    return now() < curAttackCooldown;
}

bool AttackingObject::CanAttack() const
{
    if (IsAttacking())
        return false;
    return !IsAttackOnCooldown() && TargetInView() && Enabled();
}

bool AttackingObject::TargetInView() const
{
    return SeesAlong(SightLineToTarget());
}

std::optional<SightLine> AttackingObject::SightLineToTarget() const
{
    MonoHolder* t = target.Get();
    if (!t || !t->attackable || t->attackable->IsDead() || !Enabled() || !monoHolder)
        return std::nullopt;
    // The ends are raised by half the controller's height; a unit without a controller is seen at
    // its position itself.
    Vec3 from = monoHolder->trans->Position() + Vec3(0.0f, halfHeight(*monoHolder), 0.0f);
    Vec3 to = t->trans->Position() + Vec3(0.0f, halfHeight(*t), 0.0f);
    return SightLine{from, to, t->GetGameObject(), raycastMask};
}

void AttackingObject::SetAttackSpeedMultiplier(float value)
{
    // Times already set for a running attack keep their old length; the new value counts from the
    // next EnterAttackState or SetCooldown.
    attackSpeedMultiplier = value;
    if (AnimatedObject* anim = parts()->animatedObject.Get())
        anim->SetAttackAnimationSpeed(value);
}

// Centres 2.0 apart with radii 0.5 and 0.4 give 1.1, and overlapping bodies give a negative value.
// Without a target the result is 0, which passes as in reach, so strikes have to check HasTarget
// first.
float AttackingObject::edgeDistanceToTarget() const
{
    MonoHolder* t = target.Get();
    if (!t || !monoHolder)
        return 0.0f;
    float centres = glm::distance(monoHolder->trans->Position(), t->trans->Position());
    return centres - bodyRadius(*t) - bodyRadius(*monoHolder);
}

DamageEntity AttackingObject::meleeDamage() const
{
    return DamageEntity(TotalAttackDamage(), lifeSteal, critChance, critDamage);
}

void AttackingObject::strikeTarget(bool rangedBuffs)
{
    MonoHolder* t = target.Get();
    if (!t || !t->attackable)
        return;
    ++numOfSuccessfullAttacks;
    DamageReport report = DamageCalculator::calculateDamage(this, *t->attackable, meleeDamage());
    if (auto hooks = ScopeOf(*this).Find<Hooks>(); hooks && hooks->showDamageReportTexts)
        hooks->showDamageReportTexts(this, *t->attackable, report);
    // Damage and display texts are resolved for whatever target there is, but the hit reaction and
    // the buff checks follow only for one with a player part.
    if (t->player)
    {
        t->attackable->hit(this, report, false);
        if (rangedBuffs)
            checkBuffsByRangeAttack(*t);
        else
            checkBuffsByMeleeAttack(*t);
    }
}

void AttackingObject::fireProjectile(const GameObject* projectile, const GameObject* weaponBone, float raise,
                                     const DamageEntity& damage, float maxProjectileHeight,
                                     float projectileSpeed)
{
    MonoHolder* t = target.Get();
    if (!t || !t->attackable)
        return;
    if (!projectile)
    {
        logMissingProjectile();
        return;
    }
    // Counts at the firing, not at the impact.
    ++numOfSuccessfullAttacks;
    Vec3 start = weaponBone ? weaponBone->GetTransform().Position() : GetTransform()->Position();
    AssetLibrary* library = AssetLibrary::Current();
    // The cast also turns a null result or a pooled object that is no Shot into null, and the
    // attack then ends without a projectile.
    auto* shot = dynamic_cast<Shot*>(library ? library->GetPrefabFromPool(projectile, start) : nullptr);
    if (!shot)
        return;
    // The arc is measured from the unit, not from the weapon bone. With minRange 0.6, a distance
    // of 1.2 and a maximum height of 3 it becomes 1.2 / 0.6 * 3 = 6, so the maximum is the height
    // at minimum range and not an upper bound.
    Vec3 from = GetTransform()->Position();
    Vec3 to = t->trans->Position();
    // The arc grows with the distance over x and height; z is left out.
    float d = glm::length(Vec2(to.x - from.x, to.y - from.y));
    // A minimum range of 0 would give an endless arc: it flies the full height.
    float height = minRange > 0.0f ? d / minRange * maxProjectileHeight : maxProjectileHeight;
    shot->initTarget(this, t->attackable.Get(), to + Vec3(0.0f, raise, 0.0f), damage, height,
                     projectileSpeed);
}

const GameObject* AttackingObject::projectileTemplate(Ref<GameObject>& object, const std::string& path)
{
    AssetLibrary* library = AssetLibrary::Current();
    // A path that names nothing is asked once, not at every attack; the
    // library warns of it once, and the unit fights on without it.
    if (!object.Get() && !projectileLookedUp && library && !path.empty())
    {
        // Set only once a library and a path exist, so a call made before that does not use up the
        // one lookup.
        projectileLookedUp = true;
        object = library->Find(path, "");
        // A failed lookup counts as already logged, which keeps logMissingProjectile from
        // reporting it a second time.
        projectileMissingLogged = !object.Get();
    }
    return object.Get();
}

void AttackingObject::logMissingProjectile()
{
    if (projectileMissingLogged)
        return;
    projectileMissingLogged = true;
    LogError(GetGameObject()->Name() + " has no attached Projectile");
}

// Units without a buff part, on either side, skip the check.
void AttackingObject::checkBuffsByMeleeAttack(MonoHolder& targetObj)
{
    if (parts()->buffableObject && targetObj.buffableObject)
        parts()->buffableObject->CheckSourceBuffsByMeleeAttack(*targetObj.buffableObject);
}

void AttackingObject::checkBuffsByRangeAttack(MonoHolder& targetObj)
{
    if (parts()->buffableObject && targetObj.buffableObject)
        parts()->buffableObject->CheckSourceBuffsByRangeAttack(*targetObj.buffableObject);
}

void AttackingObject::pushBack(Attackable& targetLife, float knockBack)
{
    if (MovingObject* moving = targetLife.GetGameObject()->GetComponent<MovingObject>())
        moving->pushBack(*GetTransform(), knockBack);
}

void AttackingObject::PlayAttackSound()
{
    // The unit's audio handler comes first; its own clip list is a fallback for units without one.
    if (AudioHandler* audio = parts()->audioHandler.Get())
        audio->Play(SoundType::Attack, GetTransform()->Position());
    else if (auto sounds = ScopeOf(*this).Find<SoundManager>(); sounds && !attackSounds.empty())
        sounds->PlayRandomClip(attackSounds, GetTransform()->Position());
}

void AttackingObject::PlayRangeAttackSound()
{
    if (AudioHandler* audio = parts()->audioHandler.Get())
        audio->Play(SoundType::AttackRange, GetTransform()->Position());
    else if (auto sounds = ScopeOf(*this).Find<SoundManager>(); sounds && !attackSounds.empty())
        sounds->PlayRandomClip(attackSounds, GetTransform()->Position());
}

void AttackingObject::TakeSlot(MonoHolder& table)
{
    MonoHolder::Take(table.attackingObject, *this);
}

} // namespace qg
