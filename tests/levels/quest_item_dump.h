#pragma once

// The placed gates, switches and shrines of a built level as text, for the
// golden fixtures.

#include "levels/quests/quest_item_manager.h"
#include "tests/world/level_dump.h"
#include "world/build/level_abstract.h"

#include <sstream>
#include <string>

namespace qg::test
{

inline std::string DumpQuestItems(const LevelAbstract& level)
{
    std::ostringstream out;
    if (!level.questItemManager)
        return "quest items none\n";
    const QuestItemManager& items = *level.questItemManager;
    const std::pair<const char*, const std::vector<QuestItemTemplate>*> lists[] = {
        {"button", &items.buttons}, {"shrine", &items.shrines}, {"door", &items.doors}};
    for (const auto& [kind, list] : lists)
        for (const QuestItemTemplate& item : *list)
            out << kind << " " << item.assetPath << " section " << (item.section ? item.section->id : -1)
                << " at " << formatFloat(item.position.x) << " " << formatFloat(item.position.y) << " "
                << formatFloat(item.position.z) << " rotation " << formatFloat(item.rotation.x) << " "
                << formatFloat(item.rotation.y) << " " << formatFloat(item.rotation.z) << " area " << item.areaSize
                << (item.block ? "" : " unplaced") << "\n";
    return out.str();
}

} // namespace qg::test
