#pragma once

#include <memory>
#include <vector>

namespace qg
{

class Quest;

// The level's quests, tested once per play frame.
class QuestManager
{
public:
    void InitQuests(std::vector<std::shared_ptr<Quest>> levelQuests);
    // Each quest in list order: update; one whose target is complete logs
    // "Quest Completed: ", succeeds and leaves the list.
    void UpdateUnit();
    const std::vector<std::shared_ptr<Quest>>& Quests() const { return quests; }

private:
    std::vector<std::shared_ptr<Quest>> quests;
};

} // namespace qg
