#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Context;
class Quest;

// The level's quests, bound to the quest items of their sections in the
// build and tested once per play frame.
class QuestManager
{
public:
    using QuestList = std::vector<std::shared_ptr<Quest>>;

    // Takes the level definition's own list (which must outlive the
    // manager's tests), binds every quest item of the scene to the quests of
    // its section and starts each quest in the level's scope.
    void InitQuests(QuestList& levelQuests, const Context& scope);
    // Each quest in list order: update; one whose target is complete logs
    // "Quest Completed: ", succeeds and leaves the list.
    void UpdateUnit();
    // "<No Quests>", else "<KeyQuest> <CageQuest>" in list order.
    std::string ToString() const;

    const QuestList* Quests() const { return quests; }

private:
    QuestList* quests = nullptr;
    // The quests that left the list; the gates still read them.
    QuestList finishedQuests;
};

} // namespace qg
