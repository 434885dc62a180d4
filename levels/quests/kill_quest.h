#pragma once

#include "levels/quests/quest.h"

#include <string>

namespace qg
{

// Defeat every monster of the sections before the target section.
class KillQuest : public Quest
{
public:
    KillQuest(std::shared_ptr<LevelSection> section, std::string testFlightCheckpointText);

    void InitQuest() override;
    bool IsQuestTargetComplete() override;
    void SucceedQuest() override;
    std::string ToString() const override { return "KillQuest"; }

protected:
    std::string GetHelpText() const override { return helpText; }

private:
    std::string helpText;
    std::string succeedText;
};

} // namespace qg
