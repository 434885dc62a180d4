#pragma once

#include "core/data/props.h"
#include "core/records/writable.h"
#include "ui/viewable.h"

#include <string>
#include <vector>

namespace qg
{

class WeaponManager;
class XpathHelper;

// The player's progress with one weapon: owned, upgrade level, news. Its
// numbers come from the weapon's row of Props::WEAPON_PROPS.
class Weapon : public Writable, public IViewable
{
public:
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_LEVEL = "level";
    static constexpr const char* KEY_UNLOCKED = "unlocked";
    static constexpr const char* KEY_AVAILABLE = "available";
    static constexpr const char* KEY_NEWITEM = "newItem";

    // The index is the row of the weapon table.
    Weapon(int index, WeaponManager& owner);

    // The hammer starts owned.
    void Init(const XpathHelper& node);
    void UpdateDescription(const XpathHelper& node);

    // Flags the weapon new once its level is reached.
    void MakeAvailable();
    void Buy() { unlocked = true; }
    // One level up, counted for the achievements when the last level is
    // reached. Nothing beyond the last level.
    void Upgrade();
    void Equip();

    bool Viewed() const override { return !newItem; }
    void View() override { newItem = false; }

    const std::string& Id() const { return type; }
    const std::string& Type() const { return type; }
    int Index() const { return index; }
    int Damage() const;
    // The damage one level up; the current damage at the last level.
    int UpgradeDamage() const;
    int MaxLevel() const { return int(Row().damage.size()) - 1; }
    int Price() const { return Row().price; }
    // The gold to the next level; 0 at the last level.
    int UpgradePrice() const;
    int RequiredLevel() const { return Row().requiredLevel; }
    const std::vector<Props::WeaponAttrProps>& AttributeProps() const { return Row().attribute_props; }
    const std::string& Model() const { return Row().model; }
    std::string Icon() const { return "weapon_" + type; }
    // Made available by a level-up, or the character level reaches the row's.
    bool IsAvailable() const;
    // The feature text once available, else the level it becomes available at.
    std::string Description() const;
    const Props::WeaponProps& Row() const { return Props::WEAPON_PROPS[size_t(index)]; }

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "Weapon"; }

    std::string type;
    std::string name;
    std::string description;
    int level = 0;
    bool unlocked = false;
    bool newItem = false;
    bool available = false;

private:
    static const SavedAttributes<Weapon>& savedAttributes();
    int index;
    WeaponManager& owner;
};

} // namespace qg
