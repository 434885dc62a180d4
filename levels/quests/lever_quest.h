#pragma once

#include "levels/quests/button_quest.h"

namespace qg
{

// A switch quest whose help speaks of levers.
class LeverQuest : public ButtonQuest
{
public:
    using ButtonQuest::ButtonQuest;
    std::string ToString() const override { return "LeverQuest"; }

protected:
    const char* helpKey() const override { return "leverQuestHelp"; }
};

} // namespace qg
