#pragma once

#include "core/records/stat_summary.h"
#include "progression/upgrades/upgrade.h"
#include "units/services/progression_services.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class WeaponManager;
class XpathHelper;

// The kinds of upgrade listed by the game data. Not saved.
class UpgradeManager final : public HeroUpgrades
{
public:
    explicit UpgradeManager(XpathHelper& xpath);

    void InitUpgrades();

    // The first upgrade of that kind, or none.
    const Upgrade* GetUpgrade(const std::string& type) const;
    // The first upgrade of each kind asked for, in that order; a missing kind
    // is logged and left out.
    std::vector<const Upgrade*> UpgradesByType(const std::vector<std::string>& types) const;
    const Upgrade* UpgradeByType(const std::string& type) const;

    // Every value 0 but the damage of the equipped weapon. The weapons come
    // after this manager, so they are handed in once they exist.
    StatSummary CreateUpgradeSummary() const override;
    void SetWeaponManager(const WeaponManager* weapons) { weaponManager = weapons; }

    const std::vector<std::unique_ptr<Upgrade>>& Upgrades() const { return upgrades; }

private:
    XpathHelper& xpath;
    std::vector<std::unique_ptr<Upgrade>> upgrades;
    const WeaponManager* weaponManager = nullptr;
};

} // namespace qg
