// The game killed (SIGKILL) at random moments while it saves again and again
// leaves a whole save file each time, and the next start loads it.

#include "support/game_binary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Escape opens the pause window, which saves, and the next Escape closes it:
// a save every twelve frames.
fs::path writePauseScript(const fs::path& dir, int frames)
{
    fs::path script = dir / "pause_toggle.txt";
    std::ofstream out(script);
    for (int f = 100; f + 1 < frames; f += 6)
        out << f << " key down Escape\n" << f + 1 << " key up Escape\n";
    return script;
}

pid_t startGame(const fs::path& dir, const fs::path& script, int frames, const fs::path& log)
{
    std::vector<std::string> args = {
        GameBinary(), "--headless",           "--dev-keys", "--level",       "2",          "--seed",    "777",
        "--frames",   std::to_string(frames), "--input",    script.string(), "--data-dir", dir.string()};
    pid_t pid = fork();
    if (pid != 0)
        return pid;
    int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// Until the run's log tells the level is built (or some seconds pass).
void waitForLevel(const fs::path& log)
{
    for (int tries = 0; tries < 400 && ReadWholeFile(log).find("LEVEL BUILD TIME") == std::string::npos;
         ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
}

void waitForFile(const fs::path& file)
{
    for (int tries = 0; tries < 2400 && !fs::exists(file); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
}

bool wholeSave(const std::string& text)
{
    const size_t end = text.find_last_not_of(" \r\n\t");
    return text.find("<game version=") != std::string::npos && end != std::string::npos && end >= 6 &&
           text.compare(end - 6, 7, "</game>") == 0;
}

std::vector<fs::path> damagedCopies(const fs::path& dir)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

TEST(KilledSave, EveryKillLeavesAWholeSaveThatTheNextStartLoads)
{
    const fs::path dir = fs::temp_directory_path() / ("qg_killed_save_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Long enough that a headless run is still playing at its latest kill.
    const int frames = 12000;
    const fs::path script = writePauseScript(dir, frames);
    const fs::path log = dir / "run.log";

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("kill moments from seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The saves begin a hundred frames after the level is built and go on
    // for some seconds more.
    std::uniform_int_distribution<int> moment(0, 1500);

    const int kills = 24;
    int savesSeen = 0;
    for (int k = 0; k < kills; ++k)
    {
        pid_t pid = startGame(dir, script, frames, log);
        ASSERT_GT(pid, 0);
        waitForLevel(log);
        // The first run is killed only once it has saved, so that every
        // later start has a file to load whatever the build's pace.
        if (k == 0)
            waitForFile(dir / "savegame.xml");
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << k << " ended before its kill:\n" << ReadWholeFile(log);

        const std::string startLog = ReadWholeFile(log);
        EXPECT_EQ(startLog.find("is damaged"), std::string::npos) << "run " << k << ":\n" << startLog;
        EXPECT_EQ(startLog.find("Error while Pars"), std::string::npos) << "run " << k << ":\n" << startLog;
        ASSERT_TRUE(damagedCopies(dir).empty()) << "run " << k << " met a damaged save";

        const fs::path save = dir / "savegame.xml";
        if (!fs::exists(save))
            continue;
        ++savesSeen;
        EXPECT_TRUE(wholeSave(ReadWholeFile(save))) << "run " << k << " left:\n" << ReadWholeFile(save);
        // The backup is the previous whole file.
        if (const fs::path backup = dir / "savegame.xml.bak"; fs::exists(backup))
        {
            EXPECT_TRUE(wholeSave(ReadWholeFile(backup))) << "run " << k << " left the backup:\n"
                                                          << ReadWholeFile(backup);
        }
    }
    EXPECT_EQ(savesSeen, kills) << "the first run was killed before it saved";

    // A last start without a kill loads what the last kill left.
    pid_t pid = startGame(dir, script, 30, log);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadWholeFile(log);
    const std::string lastLog = ReadWholeFile(log);
    EXPECT_NE(lastLog.find("Load Savegame from"), std::string::npos) << lastLog;
    EXPECT_EQ(lastLog.find("is damaged"), std::string::npos) << lastLog;
    EXPECT_TRUE(damagedCopies(dir).empty());
    fs::remove_all(dir);
}

} // namespace
