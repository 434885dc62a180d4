/*
 * Takes over a level's quests and, on each update, retires the completed ones.
 */
#include "levels/quest_manager.h"

#include "engine/core/log.h"
#include "levels/quest.h"

namespace qg
{

void QuestManager::InitQuests(std::vector<std::shared_ptr<Quest>> levelQuests)
{
    quests = std::move(levelQuests);
    for (auto& q : quests)
        q->InitQuest();
}

void QuestManager::UpdateUnit()
{
    for (size_t i = 0; i < quests.size();)
    {
        // This copy keeps the quest alive past the erase, for the Succeed call below.
        std::shared_ptr<Quest> quest = quests[i];
        quest->UpdateQuest();
        if (quest->IsTargetComplete())
        {
            LogMessage("Quest Completed: " + quest->ToString());
            quests.erase(quests.begin() + long(i));
            quest->Succeed();
            // The index stays put: once entry 1 of 0, 1, 2 is erased, the old entry 2 sits at 1.
            continue;
        }
        ++i;
    }
}

} // namespace qg
