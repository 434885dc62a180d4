/*
 * Holds one set piece: what its table row grants at each level, and the state that is saved. Init
 * copies the row and looks up the upgrade it names; the value and price are then read from that
 * copy by the current level. Only the unlocked flag, the news flag and the level go into the save.
 */
#include "progression/sets/set_collection_item.h"

#include "core/data/xpath_helper.h"
#include "core/records/saved_attributes.h"
#include "engine/core/log.h"
#include "progression/upgrades/upgrade_manager.h"

#include <algorithm>

namespace qg
{

namespace
{
// No numbers at all: not upgradable, no kind, no values.
Props::SetItemProps emptyProps()
{
    Props::SetItemProps props;
    props.geartype.clear();
    props.upgrade.clear();
    props.values.clear();
    props.prices.clear();
    return props;
}
} // namespace

void SetCollectionItem::Init(const std::string& id, SetCollection& set,
                             const std::vector<Props::SetItemProps>& itemProps, const XpathHelper& node,
                             const UpgradeManager& upgrades)
{
    collection = &set;
    setId = id;
    type = node.GetAttribute("type");
    UpdateDescription(node);
    // Compares with type, which therefore has to be read from the node first.
    auto row = std::find_if(itemProps.begin(), itemProps.end(),
                            [this](const Props::SetItemProps& p) { return p.geartype == type; });
    props = row != itemProps.end() ? *row : emptyProps();
    upgrade = props.upgrade.empty() ? nullptr : upgrades.GetUpgrade(props.upgrade);
    // Set directly and not through Unlock, so that these pieces don't show up as new.
    if (setId == "grimbard")
        unlocked = true;
}

void SetCollectionItem::UpdateDescription(const XpathHelper& node)
{
    name = node.GetLang("name");
}

void SetCollectionItem::Unlock()
{
    unlocked = true;
    newItem = true;
}

void SetCollectionItem::LevelUp()
{
    if (level < MAX_LEVEL)
        level += 1;
}

float SetCollectionItem::UpgradeValue() const
{
    // Level 0 takes the first entry. With the values 2, 4 and 6, level 1 gives 4 and level 3, past
    // the end, gives 0. UpgradePrice works the same way on its own list.
    return level >= 0 && size_t(level) < props.values.size() ? props.values[size_t(level)] : 0.0f;
}

std::string SetCollectionItem::UpgradeValueStr() const
{
    return upgrade ? upgrade->GetValueString(UpgradeValue()) : std::string();
}

int SetCollectionItem::UpgradePrice() const
{
    return level >= 0 && size_t(level) < props.prices.size() ? props.prices[size_t(level)] : 0;
}

const SavedAttributes<SetCollectionItem>& SetCollectionItem::savedAttributes()
{
    using I = SetCollectionItem;
    // One table shared by all pieces, used for writing and reading alike. The 3 in the message is
    // written out and has to follow MAX_LEVEL.
    static const SavedAttributes<I> table = {
        saved::Value(KEY_UNLOCKED, &I::unlocked),
        saved::Value(KEY_NEWITEM, &I::newItem),
        saved::Clamped<I>(
            KEY_LEVEL, &I::level, [](const I&) { return MAX_LEVEL; },
            [](const I& i, int read) {
                return "Set piece " + i.setId + "_" + i.type + ": level " + std::to_string(read) +
                       " is outside 0 to 3";
            }),
    };
    return table;
}

void SetCollectionItem::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    writer.WriteEndElement();
}

void SetCollectionItem::ReadFromXml(SaveReader& reader)
{
    savedAttributes().ReadWhole(*this, reader);
    // Moves past this element, so that ReadEntries finds the next piece where it looks for it.
    reader.Skip();
}

} // namespace qg
