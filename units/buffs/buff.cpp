/*
 * Applies one buff to one unit and takes it back when it ends. Start deals a one-time effect,
 * Update deals ticking or continuous ones in shares, and both go through processEffect, which
 * changes the unit's parts by type. valueUsed sums up what was applied, so End can undo it by
 * sending the negative sum the same way. checkTransport has to come before Start if the buff is to
 * hand a further source buff to its target.
 */
#include "units/buffs/buff.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/helpers/asset_library.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "units/buffs/buff_visualisation.h"
#include "units/buffs/buffable_object.h"
#include "units/buffs/buffed_attack.h"
#include "units/combat/attackable.h"
#include "units/combat/hit_effect.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "units/services/ui_services.h"

#include <set>

namespace qg
{

// Inside the initialisers, target means the parameter and not the member of the same name.
Buff::Buff(BuffableObject& target, const SourceBuff& definition)
    : target(&target), targetMono(MonoHolder::Of(*target.GetGameObject())), type(definition.type),
      tickInterval(definition.tickInterval), value(definition.value),
      resetStatsAfterEnd(definition.resetStatsOnEnd), isTransporting(definition.isTransportBuff),
      isContinuous(definition.isContinuous), useHitEffect(definition.useHitEffect)
{
    isPermanent = definition.maxLifeTime == SourceBuff::PERMANENT;
    if (!isPermanent)
        maxLifeTime = curLifeTime = definition.maxLifeTime;
    if (isTransporting)
        transportIndex = definition.transportBuffIndex;
}

void Buff::Start(bool reset)
{
    // With no interval and no continuous effect the whole value is applied here, and Update then
    // only counts the time down.
    if (tickInterval == 0.0f && !isContinuous)
        processEffect(value);
    // The effect may have killed the unit, which ends all its buffs at once.
    if (finished)
        return;
    // A reset keeps the running visual and the transported buff, so neither is started twice.
    if (!reset)
        startVisualisation();
    if (!iconName.empty())
        notifyHealthBar();
    if (!reset && isTransporting && transportBuff)
        if (BuffableObject* t = target.Get())
            t->AddSourceBuff(transportBuff);
}

void Buff::End(bool reset)
{
    // A speed buff that added 0.3 now adds -0.3. Because amounts are added and not set, other
    // buffs on the same multiplier keep their share.
    if (resetStatsAfterEnd)
        processEffect(-valueUsed);
    notifyHealthBar();
    if (reset)
        return;
    finished = true;
    if (BuffVisualisation* visual = buffProjectionInstance.Get())
        visual->EndVisualisation();
    if (isTransporting && transportBuff)
        if (BuffableObject* t = target.Get())
            t->RemoveSourceBuff(transportBuff.get());
}

void Buff::Update(float elapsedTime)
{
    if (isPermanent)
        return;
    curLifeTime -= elapsedTime;
    // This also keeps a zero interval out of the division below. Reaching the end of the lifetime
    // does not end the buff here.
    if (tickInterval <= 0.0f && !isContinuous)
        return;
    bool due = isContinuous;
    // With a lifetime of 4, an interval of 1 and 2.5 s gone, two ticks are due. One call deals at
    // most one, so after a long frame the rest follow on later calls.
    if (!due)
        due = curTicks < int((maxLifeTime - curLifeTime) / tickInterval);
    if (!due)
        return;
    ++curTicks;
    // A buff without lifetime deals its whole value in its one tick.
    float share = isContinuous ? elapsedTime : tickInterval;
    // A value of 20 over a lifetime of 4 with an interval of 1 deals 20 * 1 / 4 = 5 a tick. A
    // continuous buff deals 2.5 in a frame of 0.5 s.
    processEffect(maxLifeTime > 0.0f ? value * share / maxLifeTime : value);
}

void Buff::resetBuff()
{
    // End has to run before valueUsed is cleared, since that sum is the amount it takes back.
    End(true);
    curTicks = 0;
    valueUsed = 0.0f;
    curLifeTime = maxLifeTime;
    Start(true);
}

void Buff::checkTransport(BuffableObject& source)
{
    // The index refers to the list of the buff's source, not to that of the unit it lands on.
    if (isTransporting)
        transportBuff = source.SourceBuffAt(transportIndex);
}

void Buff::AddStatusIcon(const std::string& atlas, const std::string& sprite)
{
    iconAtlas = atlas;
    iconName = sprite;
}

void Buff::damage(float amount, bool flash)
{
    MonoHolder* parts = targetMono.Get();
    if (!parts || !parts->attackable)
        return;
    parts->attackable->applyDamage(amount);
    // Records the amount asked for, whatever applyDamage makes of it.
    valueUsed += amount;
    if (flash && parts->trans)
        HitEffect::Restart(*parts->trans->GetGameObject());
}

namespace
{
// The unit's attacking part as the buffs change it.
BuffedAttack* attackOf(const MonoHolder& parts)
{
    if (!parts.attackingObject || !parts.trans)
        return nullptr;
    return parts.trans->GetGameObject()->GetComponent<BuffedAttack>();
}
} // namespace

// A positive or negative amount comes through here alike: first effect, tick and undo. If the
// unit's part table is gone, nothing happens.
void Buff::processEffect(float amount)
{
    MonoHolder* parts = targetMono.Get();
    if (!parts)
        return;
    switch (type)
    {
    case BuffType::Speed:
        if (MovingObject* moving = parts->movingObject.Get())
            moving->SetBaseSpeedMultiplier(moving->BaseSpeedMultiplier() + amount);
        valueUsed += amount;
        break;
    case BuffType::AttackSpeed:
        if (BuffedAttack* attacker = attackOf(*parts))
            attacker->SetAttackSpeedMultiplier(attacker->AttackSpeedMultiplier() + amount);
        // The dash time changes by the same amount as the attack speed, also for a unit that has
        // no attacking part.
        if (MovingObject* moving = parts->movingObject.Get())
            moving->SetDashTimeMultiplier(moving->DashTimeMultiplier() + amount);
        valueUsed += amount;
        break;
    case BuffType::CurHealth:
        damage(amount, useHitEffect);
        break;
    case BuffType::Damage:
        if (BuffedAttack* attacker = attackOf(*parts))
            attacker->AddAttackDamageMultiplier(amount);
        valueUsed += amount;
        break;
    case BuffType::DamageReduction:
        if (Attackable* life = parts->attackable.Get())
            life->damageReduction += amount;
        valueUsed += amount;
        break;
    case BuffType::FireDot:
    case BuffType::FireWall:
        damage(amount, false);
        break;
    case BuffType::Vampire:
    {
        // Read before damage() adds to valueUsed, otherwise the first tick could not be told from
        // later ones.
        bool first = valueUsed == 0.0f;
        damage(amount, false);
        MovingObject* moving = parts->movingObject.Get();
        // The slowdown is multiplied in once, on the first tick, and divided out by the negative
        // amount of the undo. With a factor of 0.5, a multiplier of 1.0 falls to 0.5 and returns
        // to 1.0.
        if (moving && amount > 0.0f && first)
            moving->SetBaseSpeedMultiplier(moving->BaseSpeedMultiplier() * Props::SKILL_VENOM_BITE_SLOWNESS);
        else if (moving && amount < 0.0f)
            moving->SetBaseSpeedMultiplier(moving->BaseSpeedMultiplier() / Props::SKILL_VENOM_BITE_SLOWNESS);
        break;
    }
    case BuffType::VampireDeath:
        // Only a kill that succeeds plays the sound and clears the hero's operating buffs.
        if (parts->attackable && parts->attackable->KillWithMagic())
        {
            if (SoundManager* sound = SoundManager::Instance())
                sound->PlayClip(SoundEffectClip::EMBLEM_VAMPIRE_DEATHSTRIKE, 0.8f);
            BuffableObject* owner = target.Get();
            UnitManager* units = owner ? UnitManager::Of(*owner) : nullptr;
            GameObject* hero = units ? units->HeroObject() : nullptr;
            if (BuffableObject* heroBuffs = hero ? hero->GetComponent<BuffableObject>() : nullptr)
                heroBuffs->RemoveAllOperatingBuffs();
        }
        break;
    // These types change no value here; they are listed so that they do not reach the error below.
    case BuffType::FireWeapon:
    case BuffType::IceWeapon1:
    case BuffType::IceWeapon2:
    case BuffType::Frost:
    case BuffType::VampireWeapon:
    case BuffType::VampireWeapon2:
        break;
    default:
        LogError("unknown Buff effect " + BuffTypeName(type));
        break;
    }
}

void Buff::notifyHealthBar()
{
    // Without a living target or a level display in scope the call does nothing.
    if (BuffableObject* t = target.Get())
        if (auto display = ScopeOf(*t).Find<LevelDisplay>())
            display->PlayerHealthBar().buffChanged(*t);
}

namespace
{

// The visual template at a path; a path that serves none, or a template
// without a visual, is reported once and skipped from then on (a range buff
// starts every frame).
const GameObject* visualTemplate(const std::string& path)
{
    // Shared by all buffs and never emptied, so a path once found unusable stays skipped while the
    // program runs.
    static std::set<std::string> unusable;
    if (unusable.count(path))
        return nullptr;
    AssetLibrary* library = AssetLibrary::Current();
    const GameObject* original = library ? library->Get(path, "") : nullptr;
    if (original && !original->GetComponent<BuffVisualisation>())
    {
        LogError("no BuffVisualisation on " + path);
        original = nullptr;
    }
    // Without a library the path is not marked, so a later buff can try it again.
    if (!original && library)
        unusable.insert(path);
    return original;
}

} // namespace

void Buff::startVisualisation()
{
    BuffableObject* t = target.Get();
    if (buffProjection.empty() || !t)
        return;
    const GameObject* original = visualTemplate(buffProjection);
    GameObject* copy = original ? Instantiate(*original) : nullptr;
    BuffVisualisation* visual = copy ? copy->GetComponent<BuffVisualisation>() : nullptr;
    if (!visual)
        return;
    // Kept so that End can reach the visual and finish it.
    buffProjectionInstance = visual;
    visual->StartVisualisation(*t->GetGameObject());
}

} // namespace qg
