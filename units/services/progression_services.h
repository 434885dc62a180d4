#pragma once

#include "core/records/stat_summary.h"
#include "engine/core/event.h"

#include <functional>
#include <string>

namespace qg
{

// What the unit parts and the hero call of the progression managers. The
// managers provide it; the game context hands them out.

// What the shop's boosts add to the hero for one level.
struct BoostSummary
{
    float damage = 0.0f;
    float life = 0.0f;
};

// The named achievement counters.
class AchievementCounters
{
public:
    // Adds to a counter, making it with the value on first use.
    virtual void AddValue(const std::string& propertyName, int value) = 0;
    virtual void Player_Died() = 0;
    virtual void Combo_Interrupted() = 0;
    // By the object's name: barrels, rocks, vases, trunks.
    virtual void Destroyed_Destructable(const std::string& name) = 0;

protected:
    ~AchievementCounters() = default;
};

// The shop's boosts bought for the next level.
class HeroBoosts
{
public:
    // The activated boosts; with resetBoosts they are used up afterwards.
    virtual BoostSummary CreateBoostSummary(bool resetBoosts) = 0;

protected:
    ~HeroBoosts() = default;
};

// What the hero wears into a level: the current armour set and the equipped
// weapon. The defaults are what a new player starts with.
struct HeroOutfit
{
    std::string setId = "grimbard";
    std::string weaponType = "hammer";
    std::string weaponModel = "grimbard";
};

class HeroWardrobe
{
public:
    virtual HeroOutfit CurrentOutfit() const = 0;

protected:
    ~HeroWardrobe() = default;
};

// What the upgrades (the equipped weapon) add to the hero.
class HeroUpgrades
{
public:
    virtual StatSummary CreateUpgradeSummary() const = 0;

protected:
    ~HeroUpgrades() = default;
};

// One emblem skill as the hero's powers, the emblems and the display read
// it: its rank grows the powers, its mana cost divides the mana bar.
class EmblemSkill
{
public:
    // category + "_" + type, as "fire_strike".
    virtual std::string Id() const = 0;
    virtual const std::string& Category() const = 0;
    virtual const std::string& Name() const = 0;
    virtual int UpgradeLevel() const = 0;
    virtual int MaxUpgradeLevel() const = 0;
    bool Learned() const { return UpgradeLevel() > 0; }
    virtual float ManaCost() const = 0;
    virtual bool DoesCostManaOverTime() const = 0;
    virtual int CastTimesPerFullMana() const = 0;
    virtual std::string HUDIcon() const = 0;
    virtual bool Discovered() const = 0;
    // Known to the player and new; learning gives rank 1.
    virtual void Discover(bool learn) = 0;
    virtual bool Executed() const = 0;
    virtual void Execute() = 0;

    // The value grown by the rank: v + v / max * rank.
    float Grown(float value) const
    {
        int max = MaxUpgradeLevel();
        return max > 0 ? value + value / float(max) * float(UpgradeLevel()) : value;
    }

protected:
    ~EmblemSkill() = default;
};

// The emblem skills by id and the equipped one.
class EmblemSkills
{
public:
    using EquippedHandler = std::function<void(EmblemSkill&)>;

    virtual EmblemSkill* GetEmblemSkill(const std::string& id) const = 0;
    virtual EmblemSkill* CurrentEmblemSkill() const = 0;
    virtual HandlerId AddSkillEquipped(EquippedHandler handler) = 0;
    virtual void RemoveSkillEquipped(HandlerId id) = 0;

protected:
    ~EmblemSkills() = default;
};

} // namespace qg
