/*
 * Creates the armour sets in the order of the game data and keeps the equipped one as an index
 * into that list. The constructor builds the sets before it joins the save, because reading checks
 * the index against their number and fills them by position.
 */
#include "progression/sets/set_collection_manager.h"

#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/save_game.h"
#include "engine/core/log.h"
#include "progression/game_data_list.h"
#include "progression/save_list.h"

namespace qg
{

SetCollectionManager::SetCollectionManager(SaveGame& saveGame, XpathHelper& xpath,
                                           const UpgradeManager& upgrades)
    : xpath(xpath), upgrades(upgrades)
{
    InitSets();
    LogMessage("Sets inited.");
    saveGame.AddToSaves(*this);
    LogMessage("Sets loaded.");
}

std::vector<XpathHelper> SetCollectionManager::setNodes() const
{
    return GameDataList(xpath, "sets", "set", Props::SET_COLLECTION_PROPS.size());
}

void SetCollectionManager::InitSets()
{
    // Destroys the previous sets, so pointers from GetSet, Collections or CurrentSet don't outlive
    // this call.
    setCollections.clear();
    for (const XpathHelper& node : setNodes())
    {
        // The size before the push is the new set's position: 0 for the first. Equip stores this
        // index, so it has to match the place in the list.
        auto set = std::make_unique<SetCollection>(int(setCollections.size()));
        set->Init(node, upgrades);
        setCollections.push_back(std::move(set));
    }
}

void SetCollectionManager::UpdateDescriptions()
{
    std::vector<XpathHelper> nodes = setNodes();
    for (size_t i = 0; i < setCollections.size() && i < nodes.size(); ++i)
        setCollections[i]->UpdateDescription(nodes[i]);
}

SetCollection* SetCollectionManager::GetSet(int num) const
{
    return num >= 0 && size_t(num) < setCollections.size() ? setCollections[size_t(num)].get() : nullptr;
}

std::vector<SetCollection*> SetCollectionManager::Collections() const
{
    std::vector<SetCollection*> sets;
    for (const auto& set : setCollections)
        sets.push_back(set.get());
    return sets;
}

SetCollection* SetCollectionManager::CurrentSet() const
{
    // An index beyond the list gives the nearest set: 9 among four sets gives the last.
    return EntryAt(setCollections, currentSetIndex);
}

bool SetCollectionManager::Viewed() const
{
    return AllViewed(setCollections);
}

void SetCollectionManager::WriteToXml(SaveWriter& writer)
{
    WriteEntries(writer, GetWritableType(), setCollections, keptSave, KEY_CURRENT, currentSetIndex);
}

void SetCollectionManager::ReadFromXml(SaveReader& reader)
{
    // The index is an attribute of the list element, so it is read before ReadEntries moves the
    // reader on.
    currentSetIndex = ReadIndex(reader, KEY_CURRENT, setCollections.size(), "set");
    ReadEntries(reader, GetWritableType(), "SetCollection", setCollections, keptSave);
}

} // namespace qg
