#pragma once

#include "levels/quests/quest.h"

namespace qg
{

// A quest that starts when the hero enters its target section and is
// complete once its lesson has been given.
class TutorialQuest : public Quest
{
public:
    using Quest::Quest;

    bool tutStarted = false;
    bool tutFinished = false;

    void UpdateQuest() override;
    bool IsQuestTargetComplete() override { return tutFinished; }
    std::string ToString() const override { return "TutorialQuest"; }
};

// Gives the chest lesson as the hero enters the chest's section.
class TutorialQuestChest : public TutorialQuest
{
public:
    using TutorialQuest::TutorialQuest;

    void UpdateQuest() override;
    std::string ToString() const override { return "TutorialQuestChest"; }
};

} // namespace qg
