#pragma once

#include "core/records/writable.h"
#include "engine/core/event.h"
#include "progression/weapons/weapon.h"
#include "ui/viewable.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class AchievementManager;
class CharacterStatsManager;
class SaveGame;
class XpathHelper;

// The weapons of the game data, in its order, and the equipped one. New
// weapons are flagged on every character level-up.
class WeaponManager : public Writable, public IViewable
{
public:
    static constexpr const char* KEY_CURRENT = "currentWeapon";

    WeaponManager(SaveGame& saveGame, XpathHelper& xpath, CharacterStatsManager& characterStats);
    ~WeaponManager() override;
    WeaponManager(const WeaponManager&) = delete;
    WeaponManager& operator=(const WeaponManager&) = delete;

    void InitWeapons();
    // Re-reads the localised texts after a language change.
    void UpdateDescriptions();
    // Flags every weapon that became available by level; the count is unused.
    void LevelUp(int levels);
    void EquipWeapon(int index);
    Weapon* GetWeapon(const std::string& id) const;
    // None only when the game data lists no weapon.
    Weapon* CurrentWeapon() const;
    const std::vector<std::unique_ptr<Weapon>>& Weapons() const { return weapons; }

    bool Viewed() const override;
    // The weapons are viewed one by one.
    void View() override {}

    int CharacterLevel() const;
    XpathHelper& XPath() const { return xpath; }
    // The counters weapons feed; none until set.
    AchievementManager* Achievements() const { return achievements; }
    void SetAchievementManager(AchievementManager* manager) { achievements = manager; }

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "WeaponManager"; }

    int currentWeaponIndex = 0;

private:
    std::vector<XpathHelper> weaponNodes() const;

    XpathHelper& xpath;
    CharacterStatsManager& characterStats;
    AchievementManager* achievements = nullptr;
    std::vector<std::unique_ptr<Weapon>> weapons;
    HandlerId levelUpHandler = 0;
    // The saved list, kept while the game data lists none.
    std::string keptSave;
};

} // namespace qg
