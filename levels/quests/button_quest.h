#pragma once

#include "engine/core/handle.h"
#include "levels/quests/quest.h"

#include <string>
#include <vector>

namespace qg
{

class Button;

// Press every switch of the sections before the target section; then the
// gate opens and the switches are marked done.
class ButtonQuest : public Quest
{
public:
    ButtonQuest(std::shared_ptr<LevelSection> section, std::string testFlightCheckpointText);

    void InitQuest() override;
    bool IsQuestTargetComplete() override;
    void SucceedQuest() override;
    bool HasGoalPosition() const override { return !remainingButtons.empty(); }
    // The first switch still to press.
    Vec3 GoalPosition() const override;
    std::string ToString() const override { return "ButtonQuest"; }

    const std::vector<Ref<Button>>& AllButtons() const { return allButtons; }
    const std::vector<Ref<Button>>& RemainingButtons() const { return remainingButtons; }

protected:
    std::string GetHelpText() const override { return helpText; }
    virtual const char* helpKey() const { return "buttonQuestHelp"; }

private:
    std::vector<Ref<Button>> allButtons;
    std::vector<Ref<Button>> remainingButtons;
    std::string helpText;
    std::string succeedText;
};

} // namespace qg
