/*
 * Carries the life cycle the projectile kinds share. ToggleOn switches a shot on but leaves it
 * waiting; initTarget stores its data and starts the flight, and Update then steps it while
 * targetInitialized and isActivated both hold. A touch passes from OnTriggerEnter through
 * isValidTarget and hitTarget to HandleHitUnit. SetIsActivated(false) ends the use and reports it
 * through NotifyDisabled.
 */
#include "units/projectiles/projectile.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_type.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/attack/attacking_object.h"
#include "units/combat/attackable.h"
#include "units/parts/action_state.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

namespace qg
{

void Projectile::initTarget(AttackingObject* newOrigin, Attackable* newTarget, const Vec3& newTargetPos,
                            const DamageEntity& newDamage, float newHeight, float newSpeed)
{
    trans = GetTransform();
    origin = newOrigin;
    // The shot must already stand at its starting place when this is called.
    start = trans->Position();
    target = newTarget;
    targetPos = newTargetPos;
    Vec3 toTarget = targetPos - start;
    Vec3 unit = glm::length(toTarget) > 0.0f ? glm::normalize(toTarget) : Vec3(0.0f);
    // Not normalized again: an offset of (3, 4, 0) gives (0.6, 0, 0), so a steep shot has a short
    // direction.
    direction = Vec3(unit.x, 0.0f, unit.z);
    damage = newDamage;
    height = newHeight;
    speed = newSpeed;
    targetInitialized = true;
    // The kinds' init reads the fields above, so it comes after them.
    init();
    // Takes the first step at once instead of waiting for the next Update, unless init has
    // switched the shot off.
    if (targetInitialized && isActivated)
        updatePosition();
    WasFired();
}

void Projectile::init()
{
    audioHandler = GetGameObject()->GetComponent<AudioHandler>();
}

void Projectile::SetIsActivated(bool value)
{
    Activate(value);
    isActivated = value;
    if (!value)
        NotifyDisabled();
}

void Projectile::PlayHitSound()
{
    if (audioHandler)
        audioHandler->Play(SoundType::ProjectileHit, GetTransform()->Position());
}

void Projectile::ToggleOn()
{
    PooledObject::ToggleOn();
    SetIsActivated(true);
    // Keeps Update from flying the shot at its last target until initTarget is called.
    targetInitialized = false;
}

void Projectile::Update()
{
    if (targetInitialized && isActivated)
        updatePosition();
}

void Projectile::OnTriggerEnter(Collider& other)
{
    if (!isActivated)
        return;
    GameObject* object = other.GetGameObject();
    Attackable* attackable = object ? object->GetComponent<Attackable>() : nullptr;
    // A shot at a bare point never hits by touch.
    if (!target.Get() || !attackable || !isValidTarget(*object))
        return;
    // Damage comes before HandleHitUnit, which in the base switches the shot off.
    hitTarget(*attackable);
    HandleHitUnit();
}

bool Projectile::isValidTarget(GameObject& object) const
{
    if (hitOnlyPlayer && !MonoHolder::Of(object)->player)
        return false;
    AttackingObject* from = origin.Get();
    // A shot whose shooter is gone hits no one, and it never hits the shooter.
    return from && from->GetGameObject() != &object;
}

void Projectile::hitTarget(Attackable& attackable)
{
    AttackingObject* from = origin.Get();
    DamageReport report = DamageCalculator::calculateDamage(from, attackable, damage);
    if (auto hooks = ScopeOf(*this).Find<AttackingObject::Hooks>();
        from && hooks && hooks->showDamageReportTexts)
        hooks->showDamageReportTexts(from, attackable, report);
    MonoHolder* struck = MonoHolder::Of(*attackable.GetGameObject());
    bool heroAttacking = struck->player && struck->interactiveObject &&
                         struck->interactiveObject->CurrentAction() == ActionState::Attack;
    // A hero in the middle of an attack takes no hit, yet the damage text, the buff check and
    // HandleHitUnit still follow.
    if (!heroAttacking)
        attackable.hit(from, report, false);
    if (from)
        from->checkBuffsByRangeAttack(*struck);
}

void Projectile::HandleHitUnit()
{
    SetIsActivated(false);
}

void Projectile::setColliderEnabled(bool on)
{
    if (Collider* collider = GetGameObject()->GetComponent<Collider>())
        collider->SetEnabled(on);
}

// Falls back from the hero to the target and then to the aimed point, so callers get a position
// even when both are gone.
Vec3 Projectile::heroPosition() const
{
    if (UnitManager* units = UnitManager::Of(*this))
        if (GameObject* hero = units->HeroObject())
            return hero->GetTransform().Position();
    if (Attackable* aimed = target.Get())
        return aimed->GetTransform()->Position();
    return targetPos;
}

} // namespace qg
