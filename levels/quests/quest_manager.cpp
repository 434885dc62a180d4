/*
 * Links quests and scene items by section id, then tests the open quests and moves completed ones
 * to a second list. It works on the caller's list, so that list shrinks as quests are completed.
 */
#include "levels/quests/quest_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "levels/quests/quest.h"
#include "levels/quests/quest_item.h"
#include "world/layout/level_section.h"

namespace qg
{

void QuestManager::InitQuests(QuestList& levelQuests, const Context& scope)
{
    quests = &levelQuests;
    finishedQuests.clear();
    World* world = World::Current();
    std::vector<QuestItem*> items;
    if (world)
        items = world->FindObjectsOfType<QuestItem>();
    for (const std::shared_ptr<Quest>& quest : *quests)
    {
        for (QuestItem* item : items)
        {
            if (!item->Section() || item->Section()->id != quest->TargetSectionId())
                continue;
            // An item becomes a receiver of every quest of its section but holds one quest itself:
            // the last in list order.
            quest->AddReceiver(*item);
            item->SetQuest(quest);
        }
        // InitQuest may already use the scope, as KillQuest does to load its texts.
        quest->SetScope(scope);
        quest->InitQuest();
    }
}

void QuestManager::UpdateUnit()
{
    if (!quests)
        return;
    for (size_t i = 0; i < quests->size();)
    {
        std::shared_ptr<Quest> quest = (*quests)[i];
        quest->UpdateQuest();
        if (!quest->IsQuestTargetComplete())
        {
            ++i;
            continue;
        }
        LogMessage("Quest Completed: " + quest->ToString());
        quest->SucceedQuest();
        // Items hold their quest weakly; this entry keeps it alive after the erase.
        finishedQuests.push_back(quest);
        // The index stays put because the next quest moves into this slot and is tested in the
        // same frame.
        quests->erase(quests->begin() + long(i));
    }
}

std::string QuestManager::ToString() const
{
    if (!quests || quests->empty())
        return "<No Quests>";
    std::string text;
    for (const std::shared_ptr<Quest>& quest : *quests)
        text += (text.empty() ? "<" : " <") + quest->ToString() + ">";
    return text;
}

} // namespace qg
