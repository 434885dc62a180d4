// One script run again and again, and once with the path finder's worker
// slowed, gives the same log (timings blanked), state dump and save file.

#include "support/game_binary.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct RunResult
{
    int status = -1;
    std::string log;
    std::string stateDump;
    std::string saveFile;
};

// The build's step times and the clock readings differ from run to run.
std::string withoutTimings(const std::string& log)
{
    static const std::regex timing(R"(((in|TIME|after): )[0-9.]+s?)");
    return std::regex_replace(log, timing, "$1#");
}

// The starts of the device lines, as the README names them.
std::vector<std::string> deviceLineStarts()
{
    const std::string readme =
        ReadWholeFile(std::filesystem::path(QG_SOURCE_DATA).parent_path() / "README.md");
    const size_t from = readme.find("only in its device\nlines");
    const size_t to = readme.find("\n\n", from);
    std::vector<std::string> starts;
    if (from == std::string::npos || to == std::string::npos)
        return starts;
    static const std::regex quoted("`([^`]+)`");
    const std::string paragraph = readme.substr(from, to - from);
    for (std::sregex_iterator it(paragraph.begin(), paragraph.end(), quoted), end; it != end; ++it)
        starts.push_back((*it)[1]);
    return starts;
}

// The game's own log lines, less the device lines (sound and display
// libraries print their own, without a level).
std::string gameLines(const std::string& log)
{
    static const std::vector<std::string> device = deviceLineStarts();
    std::istringstream lines(log);
    std::string out, line;
    while (std::getline(lines, line))
    {
        if (line.rfind("[", 0) != 0)
            continue;
        const std::string text = line.substr(std::min(line.size(), line.find("] ") + 2));
        if (std::none_of(device.begin(), device.end(),
                         [&](const std::string& start) { return text.rfind(start, 0) == 0; }))
            out += line + "\n";
    }
    return out;
}

class RepeatedRun : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const auto& dir : dirs)
            std::filesystem::remove_all(dir);
    }

    // A non-empty save is the file the run starts from.
    RunResult play(const std::string& name, const std::string& extra, bool windowed = false,
                   bool devKeys = true, const std::string& save = "")
    {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / ("qg_run_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        dirs.push_back(dir);
        if (!save.empty())
            std::ofstream(dir / "savegame.xml", std::ios::binary) << save;
        std::string command = std::string(GameBinary()) + (windowed ? "" : " --headless") +
                              " --level 2 --seed 777 --frames 330" + (devKeys ? " --dev-keys" : "") +
                              " --input " + QG_FIXTURES + "/input/level_run.txt --data-dir " + dir.string() +
                              " --state-dump " + (dir / "state.txt").string() + " " + extra + " 2>&1";
        RunResult run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return run;
        std::array<char, 512> buffer;
        while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
            run.log.append(buffer.data(), n);
        int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.log = withoutTimings(run.log);
        run.stateDump = ReadWholeFile(dir / "state.txt");
        run.saveFile = ReadWholeFile(dir / "savegame.xml");
        return run;
    }

    static void expectSame(const RunResult& a, const RunResult& b)
    {
        EXPECT_EQ(b.status, 0);
        EXPECT_EQ(a.log, b.log);
        EXPECT_EQ(a.stateDump, b.stateDump);
        EXPECT_EQ(a.saveFile, b.saveFile);
    }

    std::vector<std::filesystem::path> dirs;
};

TEST_F(RepeatedRun, HeadlessRunsRepeatWhateverTheWorkersPace)
{
    RunResult first = play("first", "");
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_NE(first.stateDump.find("hero position"), std::string::npos) << first.stateDump;
    ASSERT_NE(first.saveFile.find("<game"), std::string::npos) << "the script's death saves the game";
    expectSame(first, play("second", ""));
    expectSame(first, play("slowed", "--slow-path-worker 20"));
}

// What the quality leaves out must not take draws from the level's random
// sequence: a seed builds and plays the same level at every quality.
TEST_F(RepeatedRun, ASeedPlaysTheSameLevelAtEveryQuality)
{
    const std::string defaults = ReadWholeFile(std::string(QG_FIXTURES) + "/savegame/defaults.xml");
    const std::string fantasticSetting = "quality=\"3\"";
    const size_t at = defaults.find(fantasticSetting);
    ASSERT_NE(at, std::string::npos) << "the default save plays at Fantastic";
    RunResult fantastic = play("fantastic", "", false, true, defaults);
    ASSERT_EQ(fantastic.status, 0) << fantastic.log;
    for (const char* quality : {"1", "2"})
    {
        SCOPED_TRACE(std::string("quality ") + quality);
        std::string save = defaults;
        save.replace(at, fantasticSetting.size(), std::string("quality=\"") + quality + "\"");
        RunResult run = play(std::string("quality_") + quality, "", false, true, save);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_NE(run.saveFile.find(std::string("quality=\"") + quality + "\""), std::string::npos);
        EXPECT_EQ(run.stateDump, fantastic.stateDump);
    }
}

// The script's key 3 loses the level, which saves, only with the tooling
// option; a player's 3 does nothing.
TEST_F(RepeatedRun, LevelEndingKeysActOnlyWithTheToolingOption)
{
    struct Case
    {
        bool devKeys;
        bool lost;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}})
    {
        SCOPED_TRACE(c.devKeys ? "--dev-keys" : "no option");
        RunResult run = play(c.devKeys ? "keys_on" : "keys_off", "", false, c.devKeys);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(run.saveFile.find("totalDeaths=\"1\"") != std::string::npos, c.lost) << run.log;
    }
}

// Under Xvfb (see tests/CMakeLists.txt): the windowed run plays as the headless one.
// The headless suites' dummy video driver opens no window even where there
// is a display, so there it skips; under Xvfb it must play.
TEST_F(RepeatedRun, WindowedRunsPlayAsHeadless)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") || (driver && std::string(driver) == "dummy"))
    {
        if (std::getenv("QG_REQUIRE_GL"))
            FAIL() << "no display for the windowed run";
        GTEST_SKIP() << "no display for a window";
    }
    RunResult headless = play("headless", "");
    RunResult windowed = play("windowed", "", true);
    ASSERT_EQ(windowed.status, 0) << windowed.log;
    ASSERT_EQ(deviceLineStarts().size(), 4u) << "the README names the device lines";
    EXPECT_EQ(gameLines(headless.log), gameLines(windowed.log));
    EXPECT_EQ(headless.stateDump, windowed.stateDump);
    EXPECT_EQ(headless.saveFile, windowed.saveFile);
}

} // namespace
