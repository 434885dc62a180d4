/*
 * The name of the current combo state decides which strike is made: one target in front, or all
 * units in a circle. Both kinds send each target through attackTarget, which resolves the damage,
 * triggers the hit reaction and then books experience, statistics and the combo. Targets can
 * vanish while being hit, so handles are checked again along the way. Camera shakes, blood, push
 * back and events are added around the strike.
 */
#include "units/hero/dwarf_attacking_object.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/helpers/general_helper.h"
#include "core/records/character_stats_manager.h"
#include "core/records/statistic.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/camera/camera_shaker.h"
#include "units/combat/attackable.h"
#include "units/combat/combo_counter.h"
#include "units/combat/damage_calculator.h"
#include "units/hero/player_blood_effects.h"
#include "units/hero/player_emblem_effects.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/spawnable.h"
#include "units/parts/unit_manager.h"
#include "world/services/level_driver.h"

namespace qg
{

namespace
{
using Intensity = CameraShaker::Intensity;
constexpr int LOW = int(Intensity::LOW);
constexpr int NORMAL = int(Intensity::NORMAL);
constexpr int HEAVY = int(Intensity::HEAVY);
} // namespace

PlayerBloodEffects* DwarfAttackingObject::bloodEffects() const
{
    return GetGameObject()->GetComponent<PlayerBloodEffects>();
}

void DwarfAttackingObject::shake(int intensity)
{
    if (CameraShaker* camera = shaker())
        camera->Shake(Intensity(intensity));
}

Vec3 DwarfAttackingObject::hammerCentre() const
{
    Transform* model = monoHolder ? monoHolder->ModelTransform() : nullptr;
    Vec3 forward = model ? model->Forward() : GetTransform()->Forward();
    // Flattened and normalised so that hammerDistance is measured along the ground even when the
    // model tilts. A direction that is almost vertical is left as it is, which puts the point next
    // to the unit's own position.
    forward.y = 0.0f;
    if (glm::length(forward) > 1e-5f)
        forward = glm::normalize(forward);
    return GetTransform()->Position() + forward * hammerDistance;
}

void DwarfAttackingObject::searchNewTarget()
{
    UnitManager* units = UnitManager::Of(*this);
    MovingObject* moving = monoHolder ? monoHolder->movingObject.Get() : nullptr;
    if (!units || !moving)
        return;
    Vec3 from = GetTransform()->Position();
    float yaw = GeneralHelper::GetYRotationFromPosToPos(from, from + moving->LookDirection());
    // When nothing is found the target already set stays, and strikeSingle goes on with that one.
    if (Attackable* found =
            units->GetAttackableInDirectionSection(GetGameObject(), yaw, maxRange, hitInDegrees))
        InitNewTarget(found);
}

void DwarfAttackingObject::bleed(Attackable& target, Blood blood)
{
    PlayerBloodEffects* effects = bloodEffects();
    if (!effects || blood == Blood::None)
        return;
    if (blood == Blood::Basic)
        effects->BasicFX(target);
    else
        effects->SplashFX(target);
}

void DwarfAttackingObject::strikeSingle(float multiplier, bool shakeBefore, Blood blood, float push,
                                        bool uppercut)
{
    searchNewTarget();
    if (!HasTarget())
        return;
    MonoHolder& t = *target.Get();
    if (shakeBefore)
        shake(uppercut ? NORMAL : LOW);
    attackTarget(t, multiplier);
    if (uppercut)
    {
        t.attackable->PushUp();
        // Targets that are not enemies take the damage and the lift, but no push back, uppercut
        // event or blood.
        if (!t.enemy)
            return;
        pushBack(*t.attackable, push);
        OnUppercut.Raise();
        bleed(*t.attackable, blood);
        return;
    }
    pushBack(*t.attackable, push);
    OnAttack.Raise();
    bleed(*t.attackable, blood);
}

int DwarfAttackingObject::strikeArea(const std::vector<Attackable*>& found, float multiplier, Blood blood,
                                     float push)
{
    // Hits may kill and so change the registry's lists; the handles tell who still lives.
    std::vector<Ref<Attackable>> struck(found.begin(), found.end());
    int count = 0;
    for (const Ref<Attackable>& handle : struck)
    {
        Attackable* life = handle.Get();
        // An earlier hit in this loop may have removed this unit; it is skipped and not counted.
        // With three found and one lost that way the result is 2.
        if (!life)
            continue;
        attackTarget(*MonoHolder::Of(*life->GetGameObject()), multiplier);
        // Counts units struck, whatever the outcome: a dodged hit counts as well.
        ++count;
        bleed(*life, blood);
        if (push > 0.0f)
            pushBack(*life, push);
    }
    return count;
}

void DwarfAttackingObject::processMeleeAttack()
{
    // Read once, so the branch stays the same even if the events raised by the hits change the
    // combo state.
    const std::string state = CurComboStateName();
    UnitManager* units = UnitManager::Of(*this);
    if (state == "attack1")
        strikeSingle(combo1Step1Damage, true, Blood::Basic, combo1Knockback, false);
    else if (state == "combo_1A")
        strikeSingle(combo1Step2Damage, true, Blood::Basic, combo1Knockback, false);
    else if (state == "combo_2A")
    {
        strikeSingle(combo1Step3Damage, false, Blood::Splash, combo1Knockback, false);
        shake(NORMAL);
    }
    else if (state == "comboGroundSmash")
    {
        Vec3 centre = hammerCentre();
        int struck =
            units ? strikeArea(units->getAllAttackablesInArea(GetGameObject(), dashSplashRange, centre),
                               comboGroundSmashDamage, Blood::Splash, 0.0f)
                  : 0;
        // Picks the target that is handed to ProcessStrike below; the area hits do not set one.
        searchNewTarget();
        // OnHeavyAttack needs at least one struck unit, while OnStrike is raised for a smash into
        // empty ground too.
        if (struck > 0)
            OnHeavyAttack.Raise();
        OnStrike.Raise();
        const Vec3 effectPoint = centre + Vec3(0.0f, 0.5f, 0.0f);
        PlayerEmblemEffects* powers = GetGameObject()->GetComponent<PlayerEmblemEffects>();
        // The plain slam effect is shown only when no emblem effect has handled the strike.
        if (!powers || !powers->ProcessStrike(effectPoint, Target()))
            AssetLibrary::FXGroundSlam(effectPoint);
        shake(HEAVY);
    }
    else if (state == "combo_2B")
    {
        int struck = units ? strikeArea(units->getAllAttackablesInArea(GetGameObject(), roundHitRange),
                                        comboCircleAttackDamage, Blood::Basic, enemyKnockBack)
                           : 0;
        if (struck > 0)
            OnCircleAttack.Raise();
        // The shake grows with the number struck: none for a miss, LOW for one, NORMAL from two
        // on.
        if (struck >= 2)
            shake(NORMAL);
        else if (struck == 1)
            shake(LOW);
    }
    else if (state == "combo_2C" || state == "combo_2C2")
        strikeSingle(comboUppercutDamage, true, Blood::Basic, enemyKnockBack, true);
    else if (state == "dashcombo1")
    {
        shake(HEAVY);
        Vec3 centre = hammerCentre();
        int struck =
            units ? strikeArea(units->getAllAttackablesInArea(GetGameObject(), dashSplashRange, centre),
                               comboJumpAttackDamage, Blood::Splash, 0.0f)
                  : 0;
        if (struck > 0)
            OnJumpAttack.Raise();
        AssetLibrary::FXGroundSlam(centre + Vec3(0.0f, 0.5f, 0.0f));
        if (auto sounds = ScopeOf(*this).Find<SoundManager>())
            sounds->PlayClip(SoundEffectClip::PLAYER_IMPACT_GROUNDHIT, 0.8f);
    }
    else if (state != "cast1loop" && state != "cast1cast" && state != "cast")
        LogError("unknown Combostate: " + state);
    // "cast" counts as an action but not as an attack; the other states, unknown ones included,
    // count as both.
    if (state != "cast")
        OnMadeSomeAttack();
    OnMadeSomeAction();
}

void DwarfAttackingObject::attackTarget(MonoHolder& targetObj, float multiplier)
{
    Attackable* life = targetObj.attackable.Get();
    if (!life)
        return;
    // Damage and the hit reaction both raise events whose listeners may destroy the target, so
    // this handle is tested after each step.
    Ref<Attackable> alive(life);
    // Read before this hit is counted: the fifth hit of a combo still uses factor 1, and the sixth
    // is the first with 1.1.
    float rage = comboCounter ? comboCounter->GetRageMultiplier() : 1.0f;
    // An attack damage of 20 with a rage factor of 1.1 and a step multiplier of 1.5 requests 33.
    DamageEntity request(TotalAttackDamage() * (rage * multiplier), lifeSteal, critChance, critDamage);
    DamageReport report = DamageCalculator::calculateDamage(this, *life, request);
    const Context& scope = ScopeOf(*this);
    if (auto texts = scope.Find<AttackingObject::Hooks>(); texts && texts->showDamageReportTexts)
        texts->showDamageReportTexts(this, *life, report);
    // A target that is gone ends the call here, without hit reaction, experience, statistics or
    // combo.
    if (!alive)
        return;
    life->hit(this, report, false);
    if (!alive)
        return;
    auto hooks = scope.Find<StrikeHooks>();
    // Objects that are not enemies get a life bar only with more than 1 maximum life, so things
    // that break at a touch show none.
    if ((targetObj.enemy || life->MaxLife() > 1.0f) && !life->invincible && hooks && hooks->lifebarHitTarget)
        hooks->lifebarHitTarget(*life);
    bool summoned = hooks && hooks->isSummonedEnemy && hooks->isSummonedEnemy(targetObj);
    auto running = scope.Find<LevelDriver>();
    Statistic* stat = running ? running->LevelStatistic() : nullptr;
    // Summoned enemies give neither experience nor a kill; without the hook no unit counts as
    // summoned.
    if (report.targetDied && targetObj.enemy && !summoned)
    {
        const Spawnable* spawned = life->GetGameObject()->GetComponent<Spawnable>();
        // Enemies from a mob spawner give no experience, yet the kill is still counted below.
        int experience = spawned && spawned->WasSpawnedByMobSpawner() ? 0 : 100;
        if (auto character = ScopeOf(*this).Find<CharacterStatsManager>())
            character->Level().Add(experience);
        if (stat)
            ++stat->killedEnemys;
    }
    if (stat)
    {
        stat->damageOutput += report.totalDamage;
        // Reflected damage went back to the hero, so it is booked as damage taken.
        stat->damageInput += report.damageReflected;
    }
    checkBuffsByMeleeAttack(targetObj);
    // Comes last, so a state reached with this hit affects the next one. Targets can opt out
    // through useInComboCounter.
    if (life->useInComboCounter && comboCounter)
        comboCounter->IncreaseCombo();
}

} // namespace qg
