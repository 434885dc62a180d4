#pragma once

#include <string>

namespace qg
{

// Hooks at the game's milestones for developers' own tracking. They do
// nothing in the shipped game.
class CheckpointLogger
{
public:
    static void OnStart() {}
    static void OnStartTutorial() {}
    static void OnStartLevel(int /*level*/) {}
    static void OnDeathTutorial() {}
    static void TrackTotalDeaths(int /*num*/) {}
    static void TrackTotalWins(int /*num*/) {}
    static void OnFinishTutorial() {}
    static void OnFinishLevel(int /*level*/, int /*secs*/) {}
    static void OnBuy() {}
    static void OnShop() {}
    static void OnForgeUpgrade() {}
    static void OnSkillUpgrade() {}
    static void OnEquipSet() {}
    static void LogMsg(const std::string& /*msg*/) {}
};

} // namespace qg
