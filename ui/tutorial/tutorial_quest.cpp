/*
 * Checks on each update whether the hero stands in the target section and latches the quest as
 * started; the chest variant gives its lesson in that same update and finishes.
 */
#include "ui/tutorial/tutorial_quest.h"

#include "engine/scene/game_object.h"
#include "levels/quests/quest_item_parts.h"
#include "ui/tutorial/tutorial_controller.h"
#include "world/layout/level_section.h"

namespace qg
{

void TutorialQuest::UpdateQuest()
{
    if (tutStarted || tutFinished || !targetSection)
        return;
    GameObject* hero = QuestItemParts::Hero(Scope());
    if (hero && targetSection->IsInsideSection(hero->GetTransform().Position()))
        tutStarted = true;
}

void TutorialQuestChest::UpdateQuest()
{
    TutorialQuest::UpdateQuest();
    if (!tutStarted || tutFinished)
        return;
    if (TutorialController* panel = TutorialController::OfLevel(Scope()))
        panel->TutorialChest();
    // Finishes even without a controller, so the quest can't stay open.
    tutFinished = true;
}

} // namespace qg
