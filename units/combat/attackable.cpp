/*
 * Keeps a unit's life and turns damage into sounds, hit reactions and events. applyDamage and
 * killInstantly bring life down and raise OnDeath at 0, while the teardown of colliders, buffs and
 * registrations is a separate step in die. The unit's other parts are reached through the
 * MonoHolder that parts supplies, and optional effects through Hooks found in the scope, where
 * each hook is checked before it is called. Registration with the UnitManager starts in StartUnit
 * and ends through leaveRegistry, whichever way the unit goes.
 */
#include "units/combat/attackable.h"

#include "core/context/scope.h"
#include "core/records/statistic.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/component_registry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/combat/combo_counter.h"
#include "units/combat/damage_calculator.h"
#include "units/combat/life_values.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/sprite_picker.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_buffs.h"
#include "units/parts/unit_manager.h"
#include "units/services/enemy_services.h"
#include "units/services/level_flow.h"
#include "world/services/level_driver.h"

#include <algorithm>

namespace qg
{

namespace
{
// The clip of a short name: the part of a clip's name after its first
// underscore.
ClipState* clipByShortName(ClipPlayer& player, std::string_view shortName)
{
    for (const ClipState& state : player.Clips())
    {
        size_t underscore = state.Name().find('_');
        // A clip "orc_hit" answers to "hit", but "orc_big_hit" only to "big_hit". Names without an
        // underscore never match, and the first match in clip order wins.
        if (underscore != std::string::npos &&
            std::string_view(state.Name()).substr(underscore + 1) == shortName)
            return player.GetState(state.Name());
    }
    return nullptr;
}

Vec3 positionOf(const Component& part)
{
    return part.GetTransform()->Position();
}

} // namespace

void Attackable::RegisterComponents(ComponentRegistry& registry)
{
    lifeValues(registry.Register<Attackable>("Attackable"));
    registry.Register<ComboCounter>("ComboCounter")
        .Field("maxComboInterruptTime", &ComboCounter::maxComboInterruptTime);
}

void Attackable::RemapReferences(const ObjectMap& map)
{
    map.Remap(icon);
    map.Remap(monoHolder);
}

void Attackable::Awake()
{
    curLife = maxLife;
    auto hooks = ScopeOf(*this).Find<Hooks>();
    if (canBePushedUp && hooks && hooks->addPushUpEffect)
        hooks->addPushUpEffect(*this);
}

MonoHolder* Attackable::parts()
{
    // Looked up on first need and then kept, so methods called before StartUnit get the holder
    // too.
    if (!monoHolder)
        monoHolder = MonoHolder::Of(*GetGameObject());
    return monoHolder;
}

void Attackable::StartUnit()
{
    parts();
    if (UnitManager* units = UnitManager::Of(*this))
    {
        units->addToAttackables(this);
        isTrackedByUnitManager = true;
    }
    // Starts from full life again, whatever happened to it since Awake.
    SetLife(maxLife);
}

void Attackable::leaveRegistry()
{
    // Both the release on death and OnDestroy come through here; the flag lets the unit be removed
    // once and turns later calls into no-ops.
    if (!isTrackedByUnitManager)
        return;
    if (UnitManager* units = UnitManager::Of(*this))
        units->removeFromAttackables(this);
    isTrackedByUnitManager = false;
}

void Attackable::DestroyUnit()
{
    // A unit that went through die has already released its followers and left the registry.
    if (!isDead)
        releaseFollowersAndLeave();
}

void Attackable::releaseFollowersAndLeave()
{
    if (UnitManager* units = UnitManager::Of(*this))
        units->clearAttackableFromAutoFollow(this);
    leaveRegistry();
}

void Attackable::OnDestroy()
{
    leaveRegistry();
}

void Attackable::Update()
{
    // The impulse lasts for the game time at which it was set: the first Update at another time
    // clears it, so it stays up while game time stands still.
    if (hitImpulse && Time::GameTime() != hitImpulseTime)
        hitImpulse = false;
}

int Attackable::Id()
{
    // 0 means no id yet. It is drawn on first request and then kept; without a UnitManager the
    // result stays 0 and the next call tries again.
    if (id == 0)
        if (UnitManager* units = UnitManager::Of(*this))
            id = units->GetId();
    return id;
}

void Attackable::SetLife(float newValue)
{
    curLife = newValue;
}

void Attackable::SetMaxLife(float value)
{
    // Raising the maximum also grants the difference: 40 of 100 raised to 150 becomes 90 of 150.
    // Lowering it only cuts what is above the new maximum: 40 of 100 stays 40 at 60 and becomes 30
    // at 30.
    if (value > maxLife)
        curLife += value - maxLife;
    else
        curLife = std::min(curLife, value);
    maxLife = value;
}

bool Attackable::IsHit() const
{
    return Time::GameTime() < hitTimeOut;
}

bool Attackable::isFrozen() const
{
    // The cast is needed because parts may fill its cached holder, even when called from a const
    // query.
    const MonoHolder* holder = const_cast<Attackable*>(this)->parts();
    return holder->interactiveObject && holder->interactiveObject->CurrentAction() == ActionState::Freeze;
}

bool Attackable::IsImmuneToDeathMagic() const
{
    const MonoHolder* holder = const_cast<Attackable*>(this)->parts();
    return holder->enemy && holder->enemy->isBoss;
}

void Attackable::applyDamage(float damage)
{
    if (invincible)
        return;
    // Negative damage counts as 0 but still raises OnGotDamage. Listeners see the life after the
    // hit and before the clamp below: 10 life less 15 reads -5 there and 0 by the time OnDeath is
    // raised.
    SetLife(curLife - std::max(damage, 0.0f));
    OnGotDamage.Raise();
    if (curLife > 0.0f)
        return;
    // Every hit that leaves the unit at 0 is lethal, also one on a unit
    // already at 0 whose behaviour has not ended it yet.
    SetLife(0.0f);
    // A frozen unit dies with the shared handler's sound from the scope instead of its own.
    if (isFrozen())
    {
        if (auto shared = ScopeOf(*this).Find<AudioHandler>())
            shared->Play(SoundType::FrozenDeath, positionOf(*this));
    }
    else
        PlayDeathSound();
    OnDeath.Raise(*this);
}

void Attackable::PlayDeathSound()
{
    // The unit's own handler takes precedence; the deathSounds list is used only without one, and
    // an empty list stays silent.
    if (AudioHandler* sounds = parts()->audioHandler.Get())
        sounds->Play(SoundType::Death, positionOf(*this));
    else if (SoundManager* manager = deathSounds.empty() ? nullptr : SoundManager::Instance())
        manager->PlayRandomClip(deathSounds, positionOf(*this));
}

void Attackable::HitWithEnvironmentDamage(float damage)
{
    // Life drops before the reaction, so hit and the sound it plays already see whether the unit
    // is at 0. The null source makes hit skip the buffs' response to a striker.
    applyDamage(damage);
    DamageReport report;
    report.totalDamage = damage;
    hit(nullptr, report, true);
}

bool Attackable::KillWithMagic()
{
    // True is returned only for a kill that took effect. Bosses, invincible units and units
    // already dead or at 0 life are refused.
    if (IsImmuneToDeathMagic() || invincible || isDead || curLife <= 0.0f)
        return false;
    killInstantly(true);
    return true;
}

void Attackable::killInstantly(bool forceKill)
{
    if (invincible && !forceKill)
        return;
    // Remembered before life is cleared, so OnDeath is raised only for a unit that still had life,
    // unlike in applyDamage. This path plays no sound and raises no OnGotDamage.
    bool hadLife = curLife > 0.0f;
    SetLife(0.0f);
    if (hadLife)
        OnDeath.Raise(*this);
}

void Attackable::Heal(float amount)
{
    // Negative amounts count as 0 and the maximum caps the result: 90 of 100 healed by 20 gives
    // 100.
    SetLife(std::min(curLife + std::max(amount, 0.0f), maxLife));
}

void Attackable::HealFully()
{
    SetLife(maxLife);
}

void Attackable::PushUp()
{
    auto hooks = ScopeOf(*this).Find<Hooks>();
    // Works only while a hit reaction is running, since its length sets the value passed on: a
    // clip of 0.5 seconds gives 0.4.
    if (IsHit() && canBePushedUp && hooks && hooks->pushUp)
        hooks->pushUp(*this, 0.8f * totalHitTime);
}

void Attackable::playHitSound()
{
    if (isFrozen())
    {
        if (auto shared = ScopeOf(*this).Find<AudioHandler>())
            shared->Play(SoundType::FrozenHit, positionOf(*this));
    }
    else if (AudioHandler* sounds = parts()->audioHandler.Get())
    {
        // At 0 life applyDamage may just have started the death sound on this same handler, so
        // running sounds are cut only for a unit that still has life.
        if (curLife > 0.0f)
            sounds->Stop();
        sounds->Play(SoundType::Hit, positionOf(*this));
    }
    else if (SoundManager* manager = hitSounds.empty() ? nullptr : SoundManager::Instance())
        manager->PlayRandomClip(hitSounds, positionOf(*this));
}

// Plays the reaction without changing life. The sound, the statistic, the effect and OnHit do not
// depend on the chance roll, which decides only about playHitAni.
void Attackable::hit(Component* source, const DamageReport& report, bool /*forceHit*/)
{
    MonoHolder* holder = parts();
    playHitSound();
    if (shouldGoToHit())
        playHitAni(true);
    // Only damage reported for the player's unit goes into the level statistic.
    if (holder->player)
        if (auto running = ScopeOf(*this).Find<LevelDriver>())
            if (Statistic* stat = running->LevelStatistic())
                stat->damageInput += report.totalDamage;
    if (auto hooks = ScopeOf(*this).Find<Hooks>(); useHitEffect && hooks && hooks->restartHitEffect)
        hooks->restartHitEffect(*this);
    if (source && holder->buffs)
        if (auto* attacker = source->GetGameObject()->GetComponent<UnitBuffs>())
            holder->buffs->ActOnStriker(*attacker);
    OnHit.Raise();
}

bool Attackable::shouldGoToHit()
{
    return Random::Global().Value() < chanceForHitAni;
}

float Attackable::restartHitClip()
{
    ClipPlayer* player = GetGameObject()->GetComponentInChildren<ClipPlayer>();
    ClipState* clip = player ? clipByShortName(*player, "hit") : nullptr;
    // The negative length tells playHitAni that no clip started, which a clip of length 0 could
    // not.
    if (!clip)
        return -1.0f;
    std::string name = clip->Name();
    // Stopped first, so that a hit during a running hit clip starts it over.
    player->Stop(name);
    player->Play(name);
    return clip->Length();
}

void Attackable::playHitAni(bool /*playHitSound*/)
{
    // Set ahead of the checks below, so the impulse shows even when a frozen unit or a hook holds
    // back the animation.
    hitImpulse = true;
    hitImpulseTime = Time::GameTime();
    auto hooks = ScopeOf(*this).Find<Hooks>();
    if (isFrozen() || (hooks && hooks->holdsHitReaction && hooks->holdsHitReaction(*this)))
        return;
    float length = restartHitClip();
    if (length < 0.0f)
        return;
    // Timing changes only when a clip has started. A clip of 0.5 seconds begun at game time 12
    // keeps IsHit true until 12.5.
    totalHitTime = length;
    hitTimeOut = Time::GameTime() + length;
}

void Attackable::die(bool killColliders)
{
    // Set first, so a DestroyUnit call from here on does not release the unit a second time.
    isDead = true;
    MonoHolder* holder = parts();
    GameObject* self = GetGameObject();
    if (killColliders)
    {
        if (CharacterController* controller = self->GetComponent<CharacterController>())
        {
            // Such an enemy keeps its controller and merely stops colliding with the hero's;
            // otherwise the controller is disabled, destroyed and dropped from the holder, which
            // would else still refer to it.
            if (holder->enemy && holder->enemy->removeScriptsOnDead)
            {
                GameObject* hero = UnitManager::Of(*this) ? UnitManager::Of(*this)->HeroObject() : nullptr;
                CharacterController* heroController =
                    hero ? hero->GetComponent<CharacterController>() : nullptr;
                if (heroController && heroController != controller)
                    Physics::IgnoreCollision(*heroController, *controller);
            }
            else
            {
                controller->SetEnabled(false);
                Destroy(controller);
                if (holder->characterController == controller)
                    holder->characterController = nullptr;
            }
        }
        if (CapsuleCollider* capsule = self->GetComponent<CapsuleCollider>())
        {
            capsule->SetEnabled(false);
            Destroy(capsule);
        }
    }
    if (holder->buffs)
        holder->buffs->RemoveAllOperatingBuffs();
    releaseFollowersAndLeave();
    if (UnitManager* units = UnitManager::Of(*this))
        if (holder->standingObject)
            units->RemoveFromUnits(holder->standingObject.Get());
    // Reported last, once the unit has been through the removals above.
    if (holder->enemy)
        if (auto endings = ScopeOf(*this).Find<LevelEndings>())
            endings->EnemyDied(*holder->enemy);
}

void Attackable::TakeSlot(MonoHolder& table)
{
    MonoHolder::Take(table.attackable, *this);
}

} // namespace qg
