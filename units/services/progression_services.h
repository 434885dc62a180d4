#pragma once

#include "core/records/stat_summary.h"

#include <string>

namespace qg
{

// What the unit parts and the hero call of the progression managers. The
// managers provide it; the root object hands them out (Service<AchievementCounters>,
// Service<HeroBoosts>, Service<HeroUpgrades>).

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

// What the upgrades (the equipped weapon) add to the hero.
class HeroUpgrades
{
public:
    virtual StatSummary CreateUpgradeSummary() const = 0;

protected:
    ~HeroUpgrades() = default;
};

} // namespace qg
