/*
 * Loads the kinds of upgrade from the game data and finds them by type, and separately reports the
 * equipped weapon's damage for the hero's stats. Lookups hand out pointers into the owned list,
 * which hold until InitUpgrades runs again.
 */
#include "progression/upgrades/upgrade_manager.h"

#include "core/data/xpath_helper.h"
#include "engine/core/log.h"
#include "progression/weapons/weapon_manager.h"

namespace qg
{

UpgradeManager::UpgradeManager(XpathHelper& xpath) : xpath(xpath)
{
    InitUpgrades();
}

void UpgradeManager::InitUpgrades()
{
    upgrades.clear();
    // The cursor is shared and may stand anywhere, so the search starts from the top.
    xpath.Reset();
    xpath.GoToNext({"upgrades"});
    for (const XpathHelper& node : xpath.SelectChildren("upgrade"))
        upgrades.push_back(std::make_unique<Upgrade>(int(upgrades.size()), node.GetAttribute("type")));
}

const Upgrade* UpgradeManager::GetUpgrade(const std::string& type) const
{
    // A miss gives null without a log entry; UpgradesByType does the logging.
    for (const auto& upgrade : upgrades)
        if (upgrade->type == type)
            return upgrade.get();
    return nullptr;
}

std::vector<const Upgrade*> UpgradeManager::UpgradesByType(const std::vector<std::string>& types) const
{
    std::vector<const Upgrade*> found;
    for (const std::string& type : types)
    {
        if (const Upgrade* upgrade = GetUpgrade(type))
            found.push_back(upgrade);
        else
            LogError("Cant find upgrade " + type + "! Check spelling of type!");
    }
    return found;
}

const Upgrade* UpgradeManager::UpgradeByType(const std::string& type) const
{
    // Going through the list version gets a missing type logged.
    std::vector<const Upgrade*> found = UpgradesByType({type});
    return found.empty() ? nullptr : found.front();
}

StatSummary UpgradeManager::CreateUpgradeSummary() const
{
    StatSummary summary;
    // Before SetWeaponManager, or with no current weapon, the summary keeps its defaults.
    if (weaponManager)
        if (const Weapon* weapon = weaponManager->CurrentWeapon())
            summary.damage = float(weapon->Damage());
    return summary;
}

} // namespace qg
