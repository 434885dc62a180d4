/*
 * Pays the rewards of taken chest cards and builds the coloured notice for the player. PaySetItem
 * and PayGold change the records themselves, while RuneNotice only reads them, so the fragment
 * must already be counted in the stats when it is called. Texts come through the shared
 * XpathHelper, and an empty string means there is nothing to announce.
 */
#include "progression/chest/chest_pick_rewards.h"

#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "engine/core/log.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/chest/chest_pick_item.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_item.h"
#include "ui/counted_text.h"

namespace qg
{

std::string ChestPickRewards::RuneNotice(XpathHelper& xpath, const PlayerStats& stats)
{
    int fragments = stats.runeFragments;
    // Tested before the table, so the first fragment gets this notice even if a level needs
    // exactly one.
    if (fragments == 1)
        return ChestPickText(xpath, "notifications/runeFound") + "\n[00CCFF]" +
               ChestPickText(xpath, "notifications/rune");
    // Entries already reached fall through to the next one. With needs of 0, 3 and 7 and 5
    // fragments, the first two are passed and the third reports 7 - 5 = 2 still needed.
    for (int id = 0; id < int(Props::LEVELRUNES_NEEDED.size()); ++id)
    {
        int needed = Props::LEVELRUNES_NEEDED[size_t(id)];
        if (needed == fragments && id == stats.unlockedLevel)
            return ChestPickText(xpath, "notifications/questUnlocked") + "\n[00CCFF]" +
                   Props::LEVEL_GetLevelName(id, xpath, stats);
        if (needed >= 1 && fragments < needed)
        {
            std::string rune = ChestPickText(xpath, "notifications/rune");
            // The word for the rune is read first, then the helper's position is cleared so that
            // the path below does not depend on that lookup.
            xpath.Reset();
            return "[00CCFF]" + rune + "\n[FFFFFF]" +
                   CountedText(xpath, "menu/levelmenu/RuneLocked", needed - fragments);
        }
    }
    return {};
}

// The ids are matched exactly, and the counter names do not follow from them: "templer" feeds
// "setWoods".
std::string ChestPickRewards::SetAchievement(const std::string& setId)
{
    if (setId == "desert")
        return "setDesert";
    if (setId == "templer")
        return "setWoods";
    if (setId == "knight")
        return "setCaves";
    if (setId == "barbarian")
        return "setIce";
    return {};
}

std::string ChestPickRewards::PaySetItem(XpathHelper& xpath, SetCollectionItem& piece,
                                         AchievementManager& achievements)
{
    // Unlocked before the set is queried, so the completion test and the counts below include this
    // piece.
    piece.Unlock();
    SetCollection* set = piece.collection;
    if (!set)
        return {};
    // Completion is tested before discovery, so a set of a single piece would be announced as
    // complete. An id without a counter is logged, and the notice is still returned.
    if (set->Unlocked())
    {
        std::string counter = SetAchievement(set->id);
        if (counter.empty())
            LogError("CANT FIND SETCOLLECTION ID!");
        else
            achievements.AddValue(counter, 1);
        return ChestPickText(xpath, "notifications/armorsetUnlocked") + "\n[FFBB00]" + set->name;
    }
    if (set->NumCollected() == 1)
        return ChestPickText(xpath, "notifications/armorsetDiscovered") + "\n[FFBB00]" + set->name;
    int missing = set->NumToCollect();
    std::string rest = missing == 1
                           ? ChestPickText(xpath, "labels/collectOneMoreItem")
                           : ChestPickText(xpath, "labels/collectMoreItems", {std::to_string(missing)});
    return "[FFBB00]" + set->name + "\n[FFFFFF]" + rest;
}

void ChestPickRewards::PayGold(int amount, PlayerStats& stats, Statistic& allTime)
{
    stats.AddMoney(amount);
    // The gold also counts towards the last level's statistic, if there is one.
    if (Statistic* last = allTime.LastLevel())
        last->collectedMoney += amount;
}

} // namespace qg
