#include "ui/tutorial/tutorial_quest.h"

#include "core/context/scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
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
    // A quest is no part of the scene: it asks the running world's level.
    if (TutorialController* panel = TutorialController::OfLevel(ScopeOf(World::Current())))
        panel->TutorialChest();
    tutFinished = true;
}

} // namespace qg
