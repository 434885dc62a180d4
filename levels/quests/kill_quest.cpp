/*
 * Holds its target open while the unit manager lists a monster template in a section numbered
 * below the target section.
 */
#include "levels/quests/kill_quest.h"

#include "core/context/scope.h"
#include "levels/quests/quest_texts.h"
#include "units/parts/unit_manager.h"
#include "world/monsters/monster_template.h"

namespace qg
{

KillQuest::KillQuest(std::shared_ptr<LevelSection> section, std::string testFlightCheckpointText)
    : Quest(std::move(section), std::move(testFlightCheckpointText))
{
}

void KillQuest::InitQuest()
{
    succeedText = QuestTexts::Text(Scope(), "monstersKilled");
    helpText = QuestTexts::Text(Scope(), "killQuestHelp");
}

bool KillQuest::IsQuestTargetComplete()
{
    // With target section 3, a monster in section 2 blocks completion and one in section 3 does
    // not. No unit manager, or no templates, counts as complete.
    if (UnitManager* units = Scope().Get<UnitManager>())
        for (const auto& monster : units->Templates())
            if (monster && monster->sectionId < TargetSectionId())
                return false;
    return true;
}

void KillQuest::SucceedQuest()
{
    Quest::SucceedQuest();
    QuestTexts::Notify(Scope(), succeedText);
}

} // namespace qg
