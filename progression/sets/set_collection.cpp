/*
 * Builds one armour set from its data node and table row, and answers questions about it by going
 * over its pieces. Init has to come before a save is read, because reading fills the pieces that
 * exist, by position. Completion and news are not stored for the set: they follow from the flags
 * of the pieces each time.
 */
#include "progression/sets/set_collection.h"

#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "engine/core/log.h"
#include "progression/save_list.h"

#include <algorithm>

namespace qg
{

std::vector<XpathHelper> SetCollection::itemNodes(const XpathHelper& node)
{
    std::vector<XpathHelper> lists = node.SelectChildren("items");
    // Only the first "items" element counts; a set without one gets no pieces.
    return lists.empty() ? std::vector<XpathHelper>() : lists.front().SelectChildren("item");
}

void SetCollection::Init(const XpathHelper& node, const UpgradeManager& upgrades)
{
    // The icon path doubles as the id: it finds the table row, names the preview icons and is
    // passed on to the pieces.
    id = node.GetAttribute("iconPath");
    UpdateDescription(node);
    const auto& rows = Props::SET_COLLECTION_PROPS;
    auto row = std::find_if(rows.begin(), rows.end(), [this](const auto& r) { return r.id == id; });
    static const std::vector<Props::SetItemProps> noPieces;
    if (row == rows.end())
        LogError("The set " + id + " has no row in the set table");
    minLevel = row != rows.end() ? row->minLevel : 0;
    const std::vector<Props::SetItemProps>& itemProps = row != rows.end() ? row->itemProps : noPieces;
    setItems.clear();
    for (const XpathHelper& itemNode : itemNodes(node))
    {
        auto item = std::make_unique<SetCollectionItem>();
        // Each piece keeps a pointer to this set, so the set has to stay at its address.
        item->Init(id, *this, itemProps, itemNode, upgrades);
        setItems.push_back(std::move(item));
    }
}

void SetCollection::UpdateDescription(const XpathHelper& node)
{
    name = node.GetLang("name");
    description = node.GetLang("description");
    // On the first Init the pieces don't exist yet; each reads its own text when it is created.
    if (setItems.empty())
        return;
    std::vector<XpathHelper> nodes = itemNodes(node);
    for (size_t i = 0; i < setItems.size() && i < nodes.size(); ++i)
        setItems[i]->UpdateDescription(nodes[i]);
}

bool SetCollection::Unlocked() const
{
    return std::all_of(setItems.begin(), setItems.end(), [](const auto& item) { return item->unlocked; });
}

int SetCollection::NumCollected() const
{
    return int(
        std::count_if(setItems.begin(), setItems.end(), [](const auto& item) { return item->unlocked; }));
}

std::string SetCollection::Icon() const
{
    // Asked first because a set without pieces is unlocked yet not discovered. Of three pieces,
    // none collected gives the undiscovered icon, one or two the locked preview, three the
    // unlocked one.
    if (Unlocked())
        return "sets_preview_" + id + "_unlocked";
    if (!Discovered())
        return "sets_notyetdiscovered";
    return "sets_preview_" + id + "_locked";
}

std::vector<SetCollectionItem*> SetCollection::UpgradableItems() const
{
    std::vector<SetCollectionItem*> items;
    for (const auto& item : setItems)
        if (item->IsUpgradable())
            items.push_back(item.get());
    return items;
}

std::string SetCollection::Requirements() const
{
    // The row is found by the set's position in the list, not by its id.
    if (index < 0 || size_t(index) >= Props::SET_REQUIREMENTS.size())
        return {};
    const Props::SetCollectionProps& req = Props::SET_REQUIREMENTS[size_t(index)];
    std::string text;
    if (req.minLevel > 0)
        text = "Level " + std::to_string(req.minLevel);
    // A level of 5 and 2 skills give "Level 5, Master 2 Skills"; a requirement of 0 drops out
    // along with the comma.
    if (req.minSkills > 0)
        text +=
            (text.empty() ? "" : ", ") + std::string("Master ") + std::to_string(req.minSkills) + " Skills";
    return text;
}

bool SetCollection::Viewed() const
{
    return std::none_of(setItems.begin(), setItems.end(),
                        [](const auto& item) { return item->unlocked && item->newItem; });
}

void SetCollection::View()
{
    for (const auto& item : setItems)
        item->View();
}

void SetCollection::WriteToXml(SaveWriter& writer)
{
    WriteEntries(writer, GetWritableType(), setItems, keptSave);
}

void SetCollection::ReadFromXml(SaveReader& reader)
{
    ReadEntries(reader, GetWritableType(), "SetCollectionItem", setItems, keptSave);
}

} // namespace qg
