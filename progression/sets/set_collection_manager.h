#pragma once

#include "core/records/writable.h"
#include "progression/sets/set_collection.h"
#include "ui/viewable.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class SaveGame;
class UpgradeManager;
class XpathHelper;

// The armour sets of the game data, in its order, and the equipped one.
class SetCollectionManager : public Writable, public IViewable
{
public:
    static constexpr const char* KEY_CURRENT = "currentSet";

    SetCollectionManager(SaveGame& saveGame, XpathHelper& xpath, const UpgradeManager& upgrades);
    SetCollectionManager(const SetCollectionManager&) = delete;
    SetCollectionManager& operator=(const SetCollectionManager&) = delete;

    void InitSets();
    // Re-reads the localised texts after a language change.
    void UpdateDescriptions();
    // None outside the list.
    SetCollection* GetSet(int num) const;
    std::vector<SetCollection*> Collections() const;
    void Equip(const SetCollection& set) { currentSetIndex = set.Index(); }
    // None only when the game data lists no set.
    SetCollection* CurrentSet() const;
    int SetCount() const { return int(setCollections.size()); }

    bool Viewed() const override;
    // The sets are viewed one by one.
    void View() override {}

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "SetCollectionManager"; }

    int currentSetIndex = 0;

private:
    std::vector<XpathHelper> setNodes() const;

    XpathHelper& xpath;
    const UpgradeManager& upgrades;
    std::vector<std::unique_ptr<SetCollection>> setCollections;
    // The saved list, kept while the game data lists none.
    std::string keptSave;
};

} // namespace qg
