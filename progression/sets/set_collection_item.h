#pragma once

#include "core/data/props.h"
#include "core/records/writable.h"
#include "ui/viewable.h"

#include <string>

namespace qg
{

class SetCollection;
class Upgrade;
class UpgradeManager;
class XpathHelper;

// One piece of an armour set: collected, upgrade level, news.
class SetCollectionItem : public Writable, public IViewable
{
public:
    static constexpr const char* KEY_UNLOCKED = "unlocked";
    static constexpr const char* KEY_NEWITEM = "newItem";
    static constexpr const char* KEY_LEVEL = "level";
    static constexpr int MAX_LEVEL = 3;

    // Takes the set's first piece row of the piece's gear type; the pieces
    // of "grimbard" start collected.
    void Init(const std::string& setId, SetCollection& set, const std::vector<Props::SetItemProps>& itemProps,
              const XpathHelper& node, const UpgradeManager& upgrades);
    void UpdateDescription(const XpathHelper& node);

    // Won in the chest pick.
    void Unlock();
    // Up to MAX_LEVEL.
    void LevelUp();

    bool Viewed() const override { return !newItem; }
    void View() override { newItem = false; }

    bool IsUpgradable() const { return props.upgradable; }
    // The row's value and price at the current level; 0 outside the row.
    float UpgradeValue() const;
    std::string UpgradeValueStr() const;
    int UpgradePrice() const;
    int MaxLevel() const { return MAX_LEVEL; }
    std::string Icon() const { return "sets_" + setId + "_" + type; }

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "SetCollectionItem"; }

    SetCollection* collection = nullptr;
    std::string setId;
    std::string name;
    std::string type;
    Props::SetItemProps props;
    int level = 0;
    bool unlocked = false;
    bool newItem = false;
    // None when the piece has no row.
    const Upgrade* upgrade = nullptr;

private:
    static const SavedAttributes<SetCollectionItem>& savedAttributes();
};

} // namespace qg
