#pragma once

#include "tests/play/scripted_player.h"

#include <filesystem>
#include <memory>
#include <string>

namespace qg
{
class ButtonHandler;
class SceneRenderer;
class World;
} // namespace qg

namespace qg::play
{

// What a level played to its end left behind.
struct LevelOutcome
{
    std::string endScreen; // the first screen after the level: "ChestPick", "Story", "Statistic"
    bool won = false;
    int frames = 0;
    std::string lastIntent; // what the player was doing when the level ended or ran out of time
};

// The game booted headless in a data folder of its own, as the executable
// boots it, stepped at 30 frames a second; levels are entered through the
// level menu and played by a scripted player to their end and back to the
// level menu.
class PlaySession
{
public:
    explicit PlaySession(std::filesystem::path dataDir);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Boots again into the main menu, reading the save file.
    bool Boot();
    void Frames(int n);
    bool RunUntilScene(const std::string& scene, int limit);
    // Through the level menu into a level, until its play has started.
    bool StartLevel(int level, int seed);
    // Plays the running level until it hands over to its next screen, or for
    // at most that many frames.
    LevelOutcome PlayLevel(int frameLimit);
    // Takes the screens after a level (chest pick, story, statistic) back
    // to the level menu or the credits; the scene reached.
    std::string FinishScreens(int frameLimit);

    void Tap(ButtonHandler& button);
    World& GetWorld() { return *world; }
    ScriptedPlayer& Player() { return player; }
    const std::filesystem::path& DataDir() const { return dataDir; }
    int FrameCount() const { return frames; }

private:
    void playChestPick();

    std::filesystem::path dataDir;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<World> world;
    ScriptedPlayer player;
    int frames = 0;
};

} // namespace qg::play
