#pragma once

#include "core/records/writable.h"
#include "progression/sets/set_collection_item.h"
#include "ui/viewable.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class UpgradeManager;
class XpathHelper;

// One armour set and its pieces, complete once every piece is collected.
class SetCollection : public Writable, public IViewable
{
public:
    explicit SetCollection(int index) : index(index) {}

    // Reads the set, its row of Props::SET_COLLECTION_PROPS and its pieces.
    void Init(const XpathHelper& node, const UpgradeManager& upgrades);
    void UpdateDescription(const XpathHelper& node);

    // Every piece collected; true for a set without pieces.
    bool Unlocked() const;
    int NumCollected() const;
    int NumToCollect() const { return int(setItems.size()) - NumCollected(); }
    bool Discovered() const { return NumCollected() > 0; }
    std::string Icon() const;
    const std::vector<std::unique_ptr<SetCollectionItem>>& Items() const { return setItems; }
    std::vector<SetCollectionItem*> UpgradableItems() const;
    int MinLevel() const { return minLevel; }
    int Index() const { return index; }
    // "Level n" and "Master n Skills" of Props::SET_REQUIREMENTS.
    std::string Requirements() const;

    // No collected piece is new.
    bool Viewed() const override;
    void View() override;

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "SetCollection"; }

    std::string id;
    std::string name;
    std::string description;
    std::vector<std::unique_ptr<SetCollectionItem>> setItems;
    int minLevel = 0;

private:
    // The piece elements of the set's own "items" element.
    static std::vector<XpathHelper> itemNodes(const XpathHelper& node);

    int index;
    // The saved list, kept while the game data lists none.
    std::string keptSave;
};

} // namespace qg
