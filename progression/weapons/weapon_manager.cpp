/*
 * Builds one weapon per node of the game data, in that order, and keeps the index of the equipped
 * one. The constructor fills the list first and then registers with the save, which writes and
 * reads the list through the shared entry helpers. A character level-up reaches the weapons
 * through a handler that stays registered until the manager is destroyed.
 */
#include "progression/weapons/weapon_manager.h"

#include "core/data/xpath_helper.h"
#include "core/records/character_stats_manager.h"
#include "core/records/save_game.h"
#include "engine/core/log.h"
#include "progression/game_data_list.h"
#include "progression/save_list.h"

namespace qg
{

WeaponManager::WeaponManager(SaveGame& saveGame, XpathHelper& xpath, CharacterStatsManager& characterStats)
    : xpath(xpath), characterStats(characterStats)
{
    InitWeapons();
    saveGame.AddToSaves(*this);
}

WeaponManager::~WeaponManager()
{
    // The handler captures this, so it has to go before the manager does; characterStats must
    // therefore outlive the manager.
    characterStats.Level().levelUp.Remove(levelUpHandler);
}

std::vector<XpathHelper> WeaponManager::weaponNodes() const
{
    return GameDataList(xpath, "weapons", "weapon", Props::WEAPON_PROPS.size());
}

void WeaponManager::InitWeapons()
{
    weapons.clear();
    for (const XpathHelper& node : weaponNodes())
    {
        // The size before the push is the new weapon's index: 0 for the first node, 1 for the
        // second, so each weapon lands on its own table row.
        auto weapon = std::make_unique<Weapon>(int(weapons.size()), *this);
        weapon->Init(node);
        weapons.push_back(std::move(weapon));
    }
    currentWeaponIndex = 0;
    // A repeated call rebuilds the list but keeps the handler already added, so one level-up is
    // not handled twice.
    if (levelUpHandler == 0)
        levelUpHandler = characterStats.Level().levelUp.Add([this](int levels) { LevelUp(levels); });
}

void WeaponManager::UpdateDescriptions()
{
    std::vector<XpathHelper> nodes = weaponNodes();
    for (size_t i = 0; i < weapons.size() && i < nodes.size(); ++i)
        weapons[i]->UpdateDescription(nodes[i]);
}

void WeaponManager::LevelUp(int levels)
{
    (void)levels;
    for (const auto& weapon : weapons)
        weapon->MakeAvailable();
}

void WeaponManager::EquipWeapon(int index)
{
    if (index < 0 || size_t(index) >= weapons.size())
    {
        LogError("No weapon at index " + std::to_string(index));
        return;
    }
    currentWeaponIndex = index;
}

Weapon* WeaponManager::GetWeapon(const std::string& id) const
{
    for (const auto& weapon : weapons)
        if (weapon->type == id)
            return weapon.get();
    return nullptr;
}

Weapon* WeaponManager::CurrentWeapon() const
{
    return EntryAt(weapons, currentWeaponIndex);
}

bool WeaponManager::Viewed() const
{
    return AllViewed(weapons);
}

int WeaponManager::CharacterLevel() const
{
    return characterStats.Level().Level();
}

void WeaponManager::WriteToXml(SaveWriter& writer)
{
    WriteEntries(writer, GetWritableType(), weapons, keptSave, KEY_CURRENT, currentWeaponIndex);
}

void WeaponManager::ReadFromXml(SaveReader& reader)
{
    currentWeaponIndex = ReadIndex(reader, KEY_CURRENT, weapons.size(), "weapon");
    ReadEntries(reader, GetWritableType(), "Weapon", weapons, keptSave);
}

} // namespace qg
