// The game started for the first time on a fresh data folder, played by an
// input script through the splash, the main menu and the intro story into
// the tutorial level, whose lessons follow one another up to the chest
// lesson; the script then fights on through the level and opens its chest.

#include "support/game_binary.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{

struct ScriptedRun
{
    int status = -1;
    std::string log;
    std::string state;
    std::string save;
    std::vector<std::string> states; // at the checkpoints
};

// The script played for that many frames from the first start, with the
// state after each of the checkpoint frames.
ScriptedRun playFirstStart(int frames, const std::vector<int>& checkpoints)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "qg_tutorial_run";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string at;
    for (int frame : checkpoints)
        at += (at.empty() ? "" : ",") + std::to_string(frame);
    std::string command = std::string(GameBinary()) + " --headless --dev-keys --seed 777 --frames " +
                          std::to_string(frames) + " --input " + QG_FIXTURES +
                          "/input/tutorial_first_start.txt --data-dir " + dir.string() + " --state-dump " +
                          (dir / "state.txt").string() + (at.empty() ? "" : " --state-dump-at " + at) +
                          " 2>&1";
    ScriptedRun run;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        std::array<char, 512> buffer;
        while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
            run.log.append(buffer.data(), n);
        int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.state = ReadWholeFile(dir / "state.txt");
    run.save = ReadWholeFile(dir / "savegame.xml");
    for (int frame : checkpoints)
        run.states.push_back(ReadWholeFile(dir / ("state.txt." + std::to_string(frame))));
    std::filesystem::remove_all(dir);
    return run;
}

// The state dump's tutorial line.
std::string lessonLine(const std::string& state)
{
    size_t at = state.find("tutorial lesson ");
    if (at == std::string::npos)
        return "";
    return state.substr(at, state.find('\n', at) - at);
}

// Where the script stands at a frame: the lesson on the panel, its counter,
// the elements left in the queue and whether the attack and dash buttons
// have been brought in.
struct Checkpoint
{
    int frame;
    const char* lesson;
};

const Checkpoint order[] = {
    {260, "tutorial lesson none step 0/0 queued 15 attack hidden dash hidden"},
    {300, "tutorial lesson Joystick step 0/0 queued 14 attack hidden dash hidden"},
    {400, "tutorial lesson Attack step 0/3 queued 12 attack shown dash hidden"},
    {480, "tutorial lesson Attack step 1/3 queued 12 attack shown dash hidden"},
    {495, "tutorial lesson Attack step 2/3 queued 12 attack shown dash hidden"},
    {530, "tutorial lesson none step 0/3 queued 11 attack shown dash hidden"},
    {565, "tutorial lesson Dash step 0/1 queued 10 attack shown dash shown"},
    {650, "tutorial lesson Uppercut step 0/1 queued 8 attack shown dash shown"},
    {790, "tutorial lesson JumpAttack step 0/1 queued 6 attack shown dash shown"},
    {1000, "tutorial lesson CircularAttack step 0/1 queued 4 attack shown dash shown"},
    {1250, "tutorial lesson HeavyAttack step 0/1 queued 2 attack shown dash shown"},
    {1480, "tutorial lesson Chest step 0/1 queued 0 attack shown dash shown"},
    {1640, "tutorial lesson none step 0/1 queued 0 attack shown dash shown"},
};

// One run serves both tests: from the first start to the chest pick, with
// the state at every checkpoint.
const ScriptedRun& firstStartToTheChestPick()
{
    static const ScriptedRun run = []
    {
        std::vector<int> frames;
        for (const Checkpoint& c : order)
            frames.push_back(c.frame);
        return playFirstStart(6700, frames);
    }();
    return run;
}

TEST(TutorialFirstStart, TheLessonsFollowInTheirOrderUpToTheChest)
{
    const ScriptedRun& run = firstStartToTheChestPick();
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.states.size(), std::size(order));
    for (size_t i = 0; i < run.states.size(); ++i)
    {
        SCOPED_TRACE("frame " + std::to_string(order[i].frame));
        ASSERT_NE(run.states[i].find("level 0 seed 777"), std::string::npos) << run.states[i];
        EXPECT_EQ(lessonLine(run.states[i]), order[i].lesson);
    }
}

TEST(TutorialFirstStart, TheStoryLeadsIntoTheTutorialWhoseChestLeadsToTheChestPick)
{
    const ScriptedRun& run = firstStartToTheChestPick();
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("[message] Cant load Savegame!"), std::string::npos) << "a fresh data folder";
    EXPECT_NE(run.log.find("[message] Display Scene: Story/Story_Intro"), std::string::npos);
    EXPECT_NE(run.log.find("[message] START TUTORIAL"), std::string::npos);
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
    EXPECT_NE(run.state.find("level none scene ChestPick"), std::string::npos) << run.state;
    // The won tutorial is saved: the intro seen, one win, Dusty Paths open.
    EXPECT_NE(run.save.find("firstStart=\"false\""), std::string::npos) << run.save;
    EXPECT_NE(run.save.find("winsPerLevel=\"1,0,"), std::string::npos) << run.save;
    EXPECT_NE(run.save.find("unlockedLevel=\"2\""), std::string::npos) << run.save;
}

} // namespace
