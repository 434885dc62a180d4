/*
 * Carries the state that the concrete quests share, passes a success on to the bound level objects
 * and shows the help notice.
 */
#include "levels/quests/quest.h"

#include "core/context/scope.h"
#include "levels/quests/quest_item.h"
#include "levels/quests/quest_texts.h"
#include "units/services/level_flow.h"
#include "world/layout/level_section.h"

namespace qg
{

Quest::Quest(std::shared_ptr<LevelSection> section, std::string testFlightCheckpointText)
    : testFlightCheckpointText(std::move(testFlightCheckpointText)), targetSection(std::move(section))
{
}

const Context& Quest::Scope() const
{
    // The empty fallback lets lookups run before SetScope.
    return scope ? *scope : ScopeOf(nullptr);
}

int Quest::TargetSectionId() const
{
    return targetSection ? targetSection->id : -1;
}

void Quest::AddReceiver(QuestItem& item)
{
    receivers.emplace_back(&item);
}

void Quest::SucceedQuest()
{
    // Receivers are told before the flag is set, so IsFinished still answers false inside their
    // SucceedQuest; listeners of succeeded already see true.
    for (const Ref<QuestItem>& receiver : receivers)
        if (QuestItem* item = receiver.Get())
            item->SucceedQuest();
    finished = true;
    OnSucceded();
}

void Quest::ShowHelp()
{
    QuestTexts::Notify(Scope(), GetHelpText());
    if (HasGoalPosition())
        if (LevelGoals* goals = Scope().Get<LevelGoals>())
            goals->ShowQuestGoal(*this);
}

} // namespace qg
