/*
 * Completes when the hero carries the key close enough to one of the quest's receivers. The test
 * itself uses up the key, and until the hero has it the goal position points to where it is.
 */
#include "levels/quests/key_quest.h"

#include "engine/scene/game_object.h"
#include "levels/quests/quest_item.h"
#include "levels/quests/quest_texts.h"

namespace qg
{

KeyQuest::KeyQuest(std::shared_ptr<items::Key> key, std::shared_ptr<LevelSection> section,
                   std::string testFlightCheckpointText)
    : Quest(std::move(section), std::move(testFlightCheckpointText)), key(std::move(key))
{
}

void KeyQuest::InitQuest()
{
    succeedText = QuestTexts::Text(Scope(), "doorUnlocked");
    helpText = QuestTexts::Text(Scope(), "keyQuestHelp");
}

bool KeyQuest::IsQuestTargetComplete()
{
    if (!key || !key->IsCarriedByPlayer())
        return false;
    const Vec3 keyPosition = key->WorldPosition();
    for (const Ref<QuestItem>& receiver : receivers)
    {
        QuestItem* item = receiver.Get();
        // The distance must be below the limit; exactly at it the gate stays locked.
        if (!item || glm::distance(item->GetGameObject()->GetTransform().Position(), keyPosition) >=
                         minDistanceToUnlock)
            continue;
        // The test has a side effect: it takes the key and drops the pointer, so it returns true
        // once and false on any later call.
        key->RemoveFromInventory();
        key.reset();
        return true;
    }
    return false;
}

void KeyQuest::SucceedQuest()
{
    Quest::SucceedQuest();
    QuestTexts::Notify(Scope(), succeedText);
}

bool KeyQuest::HasGoalPosition() const
{
    // A goal exists only while the key lies in an inventory other than the hero's; once he carries
    // it, or it is used up, there is none.
    return key && key->GetInventory() && !key->IsCarriedByPlayer();
}

Vec3 KeyQuest::GoalPosition() const
{
    // The zero vector only stands for a used or absent key, so ask HasGoalPosition first.
    return key ? key->WorldPosition() : Vec3(0.0f);
}

} // namespace qg
