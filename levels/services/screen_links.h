#pragma once

#include <functional>

namespace qg
{

class PlayerStats;
class XpathHelper;

// What the story and credits screens call of the screen flow; set at
// start-up. An unset link does nothing (and reads as level 0, no reader).
struct ScreenLinks
{
    enum class Target
    {
        Game,
        Statistic,
        Credits,
        LevelMenu,
        MainMenu
    };

    std::function<int()> selectedLevel;
    std::function<void(int)> setSelectedLevel;
    // The level selected before the chest pick chose the legend.
    std::function<int()> lastSelected;
    std::function<void(Target)> changeScreen;
    std::function<PlayerStats*()> playerStats;
    std::function<XpathHelper*()> gameData;
    // Covers the screen in black over the given real seconds.
    std::function<void(float)> fadeOut;

    static ScreenLinks& Links();
};

} // namespace qg
