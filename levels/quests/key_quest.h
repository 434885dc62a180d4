#pragma once

#include "levels/quests/quest.h"
#include "world/loot/inventory.h"

#include <memory>
#include <string>

namespace qg
{

// Carry the level's key to the gate of the target section: the hero holding
// it closer than 4 to a receiver opens the gate.
class KeyQuest : public Quest
{
public:
    static constexpr float minDistanceToUnlock = 4.0f;

    KeyQuest(std::shared_ptr<items::Key> key, std::shared_ptr<LevelSection> section,
             std::string testFlightCheckpointText);

    void InitQuest() override;
    bool IsQuestTargetComplete() override;
    void SucceedQuest() override;
    // While a monster or a pick-up holds the key: where it is.
    bool HasGoalPosition() const override;
    Vec3 GoalPosition() const override;
    std::string ToString() const override { return "KeyQuest"; }

    const std::shared_ptr<items::Key>& Key() const { return key; }

protected:
    std::string GetHelpText() const override { return helpText; }

private:
    std::shared_ptr<items::Key> key;
    std::string helpText;
    std::string succeedText;
};

} // namespace qg
