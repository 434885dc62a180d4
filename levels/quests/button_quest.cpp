/*
 * Holds a gate shut until the switches in front of it are pressed. InitQuest gathers them once
 * from the world, each test rebuilds the list of those still open, and that list also supplies the
 * goal position. Success marks the switches as used up.
 */
#include "levels/quests/button_quest.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/quests/button.h"
#include "levels/quests/quest_texts.h"
#include "world/layout/level_section.h"

namespace qg
{

ButtonQuest::ButtonQuest(std::shared_ptr<LevelSection> section, std::string testFlightCheckpointText)
    : Quest(std::move(section), std::move(testFlightCheckpointText))
{
}

void ButtonQuest::InitQuest()
{
    succeedText = QuestTexts::Text(Scope(), "doorUnlocked");
    helpText = QuestTexts::Text(Scope(), helpKey());
    allButtons.clear();
    if (World* world = World::Current())
        for (Button* button : world->FindObjectsOfType<Button>())
            if (button->Section() && button->Section()->id < TargetSectionId())
                allButtons.emplace_back(button);
    // Filled here too, so a goal position exists before the first test.
    remainingButtons = allButtons;
    LogWarning("found buttons Quest: " + std::to_string(allButtons.size()));
}

bool ButtonQuest::IsQuestTargetComplete()
{
    remainingButtons.clear();
    // Empty refs are skipped, so a vanished switch cannot hold the gate; with no switches at all
    // the quest completes on its first test.
    for (const Ref<Button>& button : allButtons)
        if (button && !button->ButtonPressed() && !button->QuestCompleted())
            remainingButtons.push_back(button);
    return remainingButtons.empty();
}

void ButtonQuest::SucceedQuest()
{
    Quest::SucceedQuest();
    // A later quest with a higher target gathers these switches again; the mark keeps them from
    // counting there.
    for (const Ref<Button>& button : allButtons)
        if (button)
            button->SetQuestCompleted(true);
    QuestTexts::Notify(Scope(), succeedText);
}

Vec3 ButtonQuest::GoalPosition() const
{
    for (const Ref<Button>& button : remainingButtons)
        if (button)
            return button->GetGameObject()->GetTransform().Position();
    return Vec3(0.0f);
}

} // namespace qg
