/*
 * Turns the hero's running weapon buff into spell effects, strikes and ultimates. ProcessStrike
 * and ProcessUltimate lead to powers that look up their learned skill, scale their numbers by its
 * rank, and either launch a pooled projectile spawner or kill units in range directly. Start
 * caches the hero's parts, while the buff and direction lookups search again when the cache is
 * empty. Ultimates also tint the global light through a routine that outlives the call.
 */
#include "units/hero/player_emblem_effects.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/attack/attacking_object.h"
#include "units/buffs/buff.h"
#include "units/buffs/buff_visualisation.h"
#include "units/buffs/buffable_object.h"
#include "units/buffs/emblem_life_time.h"
#include "units/combat/attackable.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_manager.h"
#include "units/projectiles/line_spawn_projectile.h"
#include "units/projectiles/spawn_projectiles.h"
#include "units/services/enemy_services.h"
#include "units/services/progression_services.h"
#include "world/lights/light_manager.h"
#include "world/lights/light_tweener.h"

#include <cmath>

namespace qg
{

namespace
{
// A lifetime of the rank's share between rank 1 and the highest: base at
// rank 1, twice the base at the highest.
float fromFirstRank(float base, const EmblemSkill& skill)
{
    int max = skill.MaxUpgradeLevel();
    // With a base of 4 and five ranks, rank 1 gives 4, rank 3 gives 4 + 4 / 4 * 2 = 6 and rank 5
    // gives 8. A skill with a single rank takes the plain base, which avoids dividing by zero.
    return max > 1 ? base + base / float(max - 1) * float(skill.UpgradeLevel() - 1) : base;
}

// Aims at a point instead of a unit, with a default-built DamageEntity. The origin is null when
// the hero has no MonoHolder.
void fire(Projectile& shot, AttackingObject* origin, const Vec3& towards, float speed)
{
    shot.initTarget(origin, nullptr, towards, DamageEntity{}, 0.0f, speed);
}
} // namespace

void PlayerEmblemEffects::Start()
{
    monoHolder = MonoHolder::Of(*GetGameObject());
    buffableObject = GetGameObject()->GetComponent<BuffableObject>();
}

bool PlayerEmblemEffects::running(BuffType type) const
{
    // The search covers calls made before Start has filled the cache. Its result is not stored,
    // because the method is const.
    BuffableObject* buffs = buffableObject ? buffableObject : GetGameObject()->GetComponent<BuffableObject>();
    return buffs && buffs->HasBuffType(type);
}

Vec3 PlayerEmblemEffects::lookDirection() const
{
    MonoHolder* parts = monoHolder ? monoHolder : MonoHolder::Of(*GetGameObject());
    if (parts && parts->movingObject)
        return parts->movingObject->LookDirection();
    return GetTransform()->Forward();
}

void PlayerEmblemEffects::play(const Ref<AudioHandler>& handler, SoundType sound)
{
    if (AudioHandler* audio = handler.Get())
        audio->Play(sound, GetTransform()->Position());
}

void PlayerEmblemEffects::ShowSpellFX()
{
    // The order of the table is the priority: with two of these buffs running, only the first
    // listed shows, as the loop returns after it.
    static const std::pair<BuffType, const char*> effects[] = {
        {BuffType::FireWeapon, "Effects/Attacks/SpellFire"},
        {BuffType::IceWeapon1, "Effects/Attacks/SpellIce"},
        {BuffType::VampireWeapon, "Effects/Attacks/SpellVampire"},
    };
    for (const auto& [type, path] : effects)
        if (running(type))
        {
            if (AssetLibrary* library = AssetLibrary::Current())
                library->GetPrefabFromPool(path, GetTransform()->Position(), GetTransform());
            return;
        }
}

bool PlayerEmblemEffects::ProcessStrike(const Vec3& pos, MonoHolder*)
{
    // All three every time: only the running emblem's can release.
    bool released = fireWall();
    // The call stands to the left of || so that it runs even after an earlier release; with the
    // operands swapped, a true would skip it.
    released = burstingIce(pos) || released;
    released = vampireBreath() || released;
    return released;
}

bool PlayerEmblemEffects::ProcessJumpAttack(const Vec3& pos)
{
    // Only the ice strike answers a jump attack; with just a fire or vampire buff running the
    // result is false.
    return burstingIce(pos);
}

void PlayerEmblemEffects::ProcessUltimate()
{
    // The buff is tested here because the ultimates themselves check only for a learned skill. The
    // chain starts at most one of them, fire before ice and ice before vampire.
    if (running(BuffType::FireWeapon))
        inferno();
    else if (running(BuffType::IceWeapon1))
        frostNova();
    else if (running(BuffType::VampireWeapon))
        execution();
}

bool PlayerEmblemEffects::fireWall()
{
    EmblemSkill* skill = running(BuffType::FireWeapon) ? LearnedEmblemSkill(*this, "fire_strike") : nullptr;
    AssetLibrary* library = AssetLibrary::Current();
    if (!skill || !library)
        return false;
    const Vec3 d = lookDirection();
    const Vec3 at = GetTransform()->Position();
    // The cast gives null when the pool returns nothing or an object of another type. The strike
    // then still sounds and counts as released.
    auto* wall =
        dynamic_cast<LineSpawnProjectile*>(library->GetPrefabFromPool(fireWallPrefab, at + d * 2.0f));
    if (wall)
    {
        // Both lifetimes are written before the launch, so the shot carries the current rank's
        // values whatever the pooled object held.
        wall->maxLifeTime = fromFirstRank(Props::SKILL_FIRE_WALL_LIFETIME, *skill);
        wall->spawnedLifeTime = fromFirstRank(Props::SKILL_FIRE_WALL_FIRE_LIFETIME, *skill);
        fire(*wall, monoHolder ? monoHolder->attackingObject.Get() : nullptr, at + d * 20.0f, 10.0f);
    }
    play(fireAudioHandler, SoundType::SpellEffect);
    return true;
}

bool PlayerEmblemEffects::burstingIce(const Vec3& pos)
{
    EmblemSkill* skill = running(BuffType::IceWeapon1) ? LearnedEmblemSkill(*this, "ice_strike") : nullptr;
    if (!skill)
        return false;
    bool anyDied = false;
    if (UnitManager* units = UnitManager::Of(*this))
        for (EnemyRoot* enemy :
             units->getAllEnemiesInArea(GetGameObject(), skill->Grown(Props::SKILL_ICE_STRIKE_RANGE)))
        {
            MonoHolder* parts = enemy ? enemy->monoHolder : nullptr;
            // A chain of null checks: an enemy without parts, a buffable part or an operating
            // frost leaves this null and is passed over below.
            Buff* frost = parts && parts->buffableObject
                              ? parts->buffableObject->GetOperatingBuff(BuffType::Frost)
                              : nullptr;
            // KillWithMagic comes last, so it is tried only on an enemy whose frost has started.
            // Its result, not the attempt, sets anyDied.
            if (frost && frost->HasStarted() && parts->attackable && parts->attackable->KillWithMagic())
                anyDied = true;
        }
    // One shatter sound covers the whole area however many enemies died. It comes from the
    // AudioHandler found in the scope, not from the ice emblem's own.
    if (anyDied)
        if (auto level = ScopeOf(*this).Find<AudioHandler>())
            level->Play(SoundType::FrozenDeath, pos);
    // The cloud, the spell sound and the true result follow even when no frozen enemy was in
    // range.
    if (AssetLibrary* library = AssetLibrary::Current())
        library->GetPrefabFromPool("Effects/Attacks/IceCloud", pos);
    play(iceAudioHandler, SoundType::SpellEffect);
    return true;
}

bool PlayerEmblemEffects::vampireBreath()
{
    EmblemSkill* skill =
        running(BuffType::VampireWeapon) ? LearnedEmblemSkill(*this, "vampire_strike") : nullptr;
    AssetLibrary* library = AssetLibrary::Current();
    if (!skill || !library)
        return false;
    const Vec3 d = lookDirection();
    const Vec3 at = GetTransform()->Position();
    auto* breath =
        dynamic_cast<MultiSpawnProjectile*>(library->GetPrefabFromPool(vampireBreathPrefab, at + d));
    if (breath)
    {
        // Rank 1 gives SKILL_VAMPIRE_BREATH_COUNT objects and each further rank two more. The
        // second argument runs 0.7, 1.2, 1.7 for ranks 1 to 3.
        int r = skill->UpgradeLevel();
        breath->setupObjects(int(Props::SKILL_VAMPIRE_BREATH_COUNT + 2.0f * float(r) - 2.0f),
                             float(r - 1) * 0.5f + 0.7f);
        fire(*breath, monoHolder ? monoHolder->attackingObject.Get() : nullptr, at + d * 20.0f, 10.0f);
    }
    play(vampireAudioHandler, SoundType::SpellEffect);
    return true;
}

// Shared by inferno and frostNova. False comes only from a missing library, before anything is
// done; a prefab that yields no CircleSpawnProjectile still gets the flash, the sound and a true
// result.
bool PlayerEmblemEffects::ring(const char* prefab, BuffType buff, float value, float lifeTime, float speed,
                               const std::string& visualisation, const Ref<AudioHandler>& sound)
{
    AssetLibrary* library = AssetLibrary::Current();
    if (!library)
        return false;
    const Vec3 d = lookDirection();
    const Vec3 at = GetTransform()->Position();
    if (auto* shot = dynamic_cast<CircleSpawnProjectile*>(library->GetPrefabFromPool(prefab, at + d / 2.0f)))
    {
        shot->setupObjects(buff, value, lifeTime);
        fire(*shot, monoHolder ? monoHolder->attackingObject.Get() : nullptr, at + d * 10.0f, speed);
    }
    flashLight(visualisation);
    play(sound, SoundType::SpellUltimate);
    return true;
}

bool PlayerEmblemEffects::inferno()
{
    EmblemSkill* skill = LearnedEmblemSkill(*this, "fire_ultimate");
    // Rank grows the value argument here, while frostNova grows the lifetime; each passes -1 for
    // the one it does not scale.
    return skill &&
           ring(fireInfernoPrefab, BuffType::FireWall, skill->Grown(Props::SKILL_FIRE_INFERNO_DAMAGE), -1.0f,
                6.0f, fireVisualisation, fireAudioHandler);
}

bool PlayerEmblemEffects::frostNova()
{
    EmblemSkill* skill = LearnedEmblemSkill(*this, "ice_ultimate");
    return skill && ring(frostNovaPrefab, BuffType::Frost, -1.0f, skill->Grown(Props::SKILL_ICE_FREEZETIME),
                         12.0f, iceVisualisation, iceAudioHandler);
}

bool PlayerEmblemEffects::execution()
{
    EmblemSkill* skill = LearnedEmblemSkill(*this, "vampire_ultimate");
    if (!skill)
        return false;
    // The range grows in equal steps up to the full constant: with five ranks, rank 1 reaches a
    // fifth of it and rank 5 all of it.
    float range =
        Props::SKILL_VAMPIRE_EXECUTIONRANGE / float(skill->MaxUpgradeLevel()) * float(skill->UpgradeLevel());
    AssetLibrary* library = AssetLibrary::Current();
    bool anyDied = false;
    if (UnitManager* units = UnitManager::Of(*this))
        for (StandingObject* unit : units->getAllUnitsInArea(GetGameObject(), range))
        {
            // The query yields StandingObjects, not just EnemyRoots as in burstingIce, so carrying
            // a Vampire buff is what selects a victim.
            GameObject* object = unit ? unit->GetGameObject() : nullptr;
            BuffableObject* buffs = object ? object->GetComponent<BuffableObject>() : nullptr;
            if (!buffs || !buffs->HasBuffType(BuffType::Vampire))
                continue;
            // The effect is placed before the kill, so its position does not depend on what dying
            // does to the object.
            if (library)
                library->GetPrefabFromPool("Effects/Attacks/ExecutionDeathFX",
                                           object->GetTransform().Position());
            if (Attackable* life = object->GetComponent<Attackable>(); life && life->KillWithMagic())
                anyDied = true;
        }
    if (library)
        library->GetPrefabFromPool("Effects/Attacks/ExecutionFX", GetTransform()->Position(), GetTransform());
    flashLight(vampireVisualisation);
    play(vampireAudioHandler, SoundType::SpellUltimate);
    // Plays once, on top of the ultimate's own sound, and only if some kill succeeded.
    if (anyDied)
        play(vampireAudioHandler, SoundType::Hit);
    return true;
}

// Nothing flashes for an empty or unknown path, an object without the visualisation component, or
// one with changeLight off.
void PlayerEmblemEffects::flashLight(const std::string& visualisation)
{
    AssetLibrary* library = AssetLibrary::Current();
    GameObject* original = library && !visualisation.empty() ? library->Get(visualisation, "") : nullptr;
    WeaponBuffVisualisation* look = original ? original->GetComponent<WeaponBuffVisualisation>() : nullptr;
    if (look && look->changeLight)
        StartRoutine(AnimateGlobalLight(look->lightColor));
}

// The colour is taken by value because the routine is suspended beyond the life of the caller's
// arguments.
Routine PlayerEmblemEffects::AnimateGlobalLight(Color color)
{
    auto lights = ScopeOf(*this).Find<LightManager>();
    if (LightTweener* global = lights ? lights->GlobalLight() : nullptr)
        global->TweenLight(color, 2.0f, 0.2f);
    co_await WaitForSeconds{0.2f};
    // The manager is looked up again since it may have gone during the wait; without one the
    // routine just ends.
    lights = ScopeOf(*this).Find<LightManager>();
    if (LightTweener* global = lights ? lights->GlobalLight() : nullptr)
        global->SetDefault(2.0f);
}

void PlayerEmblemEffects::RemapReferences(const ObjectMap& map)
{
    map.Remap(fireAudioHandler);
    map.Remap(iceAudioHandler);
    map.Remap(vampireAudioHandler);
}

} // namespace qg
