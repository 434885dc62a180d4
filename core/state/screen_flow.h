#pragma once

namespace qg
{

// What the game's parts call of the screen flow. The root's screen manager
// provides it in the game context while the root lives.
class ScreenFlow
{
public:
    enum class Screens
    {
        None = 0,
        MainMenu = 1,
        LevelMenu = 2,
        Forge = 3,
        Options = 4,
        Credits = 5,
        Game = 6,
        ChestPick = 7,
        Statistic = 8,
        Story = 9,
        Splash = 10
    };

    virtual void ChangeScreen(Screens newScreen) = 0;
    virtual void ReloadScreen() = 0;
    // The level the level menu selected, and the one selected before it.
    virtual int SelectedLevel() const = 0;
    virtual void SetSelectedLevel(int level) = 0;
    virtual int LastSelected() const = 0;
    virtual Screens LastScreen() const = 0;

protected:
    ~ScreenFlow() = default;
};

} // namespace qg
