// The game binary on a prepared data folder whose game data or save file is
// bad: the save file after the run is compared with the one before.

#include "support/game_binary.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// How a run is started: as another user (root reads files of any mode), or
// with a file size limit that stands for a full disk.
struct Limits
{
    bool asNobody = false;
    rlim_t fileSize = RLIM_INFINITY;
};

struct GameRun
{
    int status = -1;
    std::string log;
};

GameRun runGame(const std::vector<std::string>& extra, const Limits& limits = {})
{
    std::vector<std::string> args = {GameBinary(), "--headless", "--level",  "2",
                                     "--seed",     "777",        "--frames", "200"};
    args.insert(args.end(), extra.begin(), extra.end());
    int out[2];
    if (::pipe(out) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0)
    {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        if (limits.fileSize != RLIM_INFINITY)
        {
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit
            {
                limits.fileSize, limits.fileSize
            };
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (limits.asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(126);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    GameRun run;
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = ::read(out[0], buffer.data(), buffer.size())) > 0;)
        run.log.append(buffer.data(), size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

std::string element(const std::string& file, const std::string& name)
{
    const size_t start = file.find("<" + name);
    const size_t end = file.find("</" + name + ">", start);
    return start == std::string::npos || end == std::string::npos ? "(none)"
                                                                  : file.substr(start, end - start);
}

std::vector<fs::path> damagedCopies(const fs::path& dir)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

class BadInputRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("qg_bad_input_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "assets");
        // Open to the user the unreadable case runs as.
        fs::permissions(dir.parent_path(), fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(dir, fs::perms::all);
        fs::permissions(dir / "data", fs::perms::all);
        fs::permissions(dir / "assets", fs::perms::all);
        // Escape at frame 100 opens the pause window, which saves.
        pauseScript = (dir / "pause.txt").string();
        writeFile(pauseScript, "100 key down Escape\n101 key up Escape\n");
        fs::permissions(pauseScript, fs::perms::all);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(save(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    fs::path save() const { return dir / "data" / "savegame.xml"; }
    std::vector<std::string> args() const
    {
        return {"--input", pauseScript, "--data-dir", (dir / "data").string()};
    }
    // A save with progress away from the defaults: made by a run, then
    // edited as a player's later progress would leave it.
    std::string preparedSave()
    {
        GameRun first = runGame(args());
        EXPECT_EQ(first.status, 0) << first.log;
        std::string text = ReadWholeFile(save());
        EXPECT_NE(text.find("currentWeapon=\"0\""), std::string::npos) << text;
        for (auto [from, to] :
             {std::pair<std::string, std::string>{"currentWeapon=\"0\"", "currentWeapon=\"3\""},
              {"currentSkill=\"0\"", "currentSkill=\"2\""},
              {"currentSet=\"0\"", "currentSet=\"4\""}})
            if (size_t at = text.find(from); at != std::string::npos)
                text.replace(at, from.size(), to);
        writeFile(save(), text);
        return text;
    }

    fs::path dir;
    std::string pauseScript;
};

// Damaged game data leaves the saved weapons, skills and sets as they were,
// and the reading error names the file and the place.
TEST_F(BadInputRun, BrokenGameDataNeverReachesTheSaveFile)
{
    const std::string shipped = ReadWholeFile(std::string(QG_SOURCE_DATA) + "/gamesettings.xml");
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""}, {"garbage", "garbage <<<"}, {"truncated", shipped.substr(0, shipped.size() / 2)}};
    const std::string before = preparedSave();
    for (const auto& [name, data] : cases)
    {
        SCOPED_TRACE(name);
        writeFile(dir / "assets" / "gamesettings.xml", data);
        fs::remove(dir / "data" / "savegame.xml.bak");
        std::vector<std::string> extra = args();
        extra.insert(extra.end(), {"--assets", (dir / "assets").string()});
        GameRun run = runGame(extra);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_NE(run.log.find("[error] Error: " + (dir / "assets" / "gamesettings.xml").string() + " line "),
                  std::string::npos)
            << run.log;
        EXPECT_EQ(count(run.log, "The game data cannot be read"), 1u) << run.log;
        const std::string after = ReadWholeFile(save());
        ASSERT_TRUE(fs::exists(dir / "data" / "savegame.xml.bak")) << "the run saved:\n" << run.log;
        for (const char* record : {"SetCollectionManager", "WeaponManager", "SkillManager"})
        {
            EXPECT_EQ(element(after, record), element(before, record)) << record;
            EXPECT_EQ(element(ReadWholeFile(dir / "data" / "savegame.xml.bak"), record),
                      element(before, record))
                << record << " in the backup";
        }
    }
}

// A save file that exists but cannot be read is kept as it is; the run
// starts at once, plays, saves nothing and says so once.
TEST_F(BadInputRun, UnreadableSaveFileIsKeptAndTheRunSavesNothing)
{
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool asNobody;
    };
    const Case cases[] = {
        {"no permission",
         [](const fs::path& f)
         {
             writeFile(f, "<game version=\"3\"><Options /></game>");
             fs::permissions(f, fs::perms::none);
         },
         true},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(save());
        c.make(save());
        const auto type = fs::symlink_status(save()).type();
        const std::string bytes = type == fs::file_type::regular ? ReadWholeFile(save()) : "";
        GameRun run = runGame(args(), Limits{c.asNobody});
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_NE(run.log.find("LEVEL BUILD TIME"), std::string::npos) << "the run played:\n" << run.log;
        EXPECT_EQ(count(run.log, "cannot be read"), 2u) << "the error and the notice, once:\n" << run.log;
        EXPECT_EQ(run.log.find("Error while saving"), std::string::npos) << run.log;
        EXPECT_EQ(fs::symlink_status(save()).type(), type);
        if (type == fs::file_type::regular)
        {
            EXPECT_EQ(ReadWholeFile(save()), bytes);
        }
        EXPECT_FALSE(fs::exists(dir / "data" / "savegame.xml.bak"));
        EXPECT_FALSE(fs::exists(dir / "data" / "savegame.xml.tmp"));
    }
}

// A damaged save that cannot be copied aside (the disk is full) is never
// saved over and leaves no empty copy; the next run with room copies it and
// saves.
TEST_F(BadInputRun, DamagedSaveThatCannotBeCopiedAsideIsNeverSavedOver)
{
    const std::string whole = preparedSave();
    const std::string damaged = whole.substr(0, whole.size() / 2);
    ASSERT_GT(damaged.size(), 2048u);
    writeFile(save(), damaged);

    GameRun full = runGame(args(), Limits{false, 1024});
    ASSERT_EQ(full.status, 0) << full.log;
    EXPECT_NE(full.log.find("Cannot keep the damaged save file aside"), std::string::npos) << full.log;
    EXPECT_EQ(ReadWholeFile(save()), damaged);
    EXPECT_TRUE(damagedCopies(dir / "data").empty()) << "no copy cut short is left";
    EXPECT_FALSE(fs::exists(dir / "data" / "savegame.xml.bak"));

    GameRun room = runGame(args());
    ASSERT_EQ(room.status, 0) << room.log;
    const auto copies = damagedCopies(dir / "data");
    ASSERT_EQ(copies.size(), 1u) << room.log;
    EXPECT_EQ(ReadWholeFile(copies[0]), damaged);
    EXPECT_NE(ReadWholeFile(save()).find("</game>"), std::string::npos) << "a whole save";
}

// A user asset folder for the hero: the shipped dwarf with one change.
std::string shippedHero()
{
    return ReadWholeFile(std::string(QG_SOURCE_DATA) + "/templates/Models/Units/Player/Dwarf/Dwarf.xml");
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

const char* const HERO_FILE = "templates/Models/Units/Player/Dwarf/Dwarf.xml";

// A damaged part of the hero (his sound set, a number of his template) costs
// only that part: one error naming the file and line, and the level is played
// with him.
TEST_F(BadInputRun, ADamagedPartOfTheHeroLeavesHimInTheLevel)
{
    struct Case
    {
        const char* name;
        const char* file;
        std::function<std::string()> text;
        const char* message; // after the file's name
    };
    const Case cases[] = {
        {"sound set", "Sounds/Schemes/Player/Dwarf.xml", [] { return std::string("<SoundScheme>\n<item"); },
         "Sounds/Schemes/Player/Dwarf.xml:2:"},
        {"maxLife nan", HERO_FILE,
         [] { return replaced(shippedHero(), "maxLife=\"100\"", "maxLife=\"nan\""); },
         "Dwarf.xml:15: bad value \"nan\" for PlayerAttackable.maxLife"},
        {"negative radius", HERO_FILE,
         [] { return replaced(shippedHero(), "radius=\"0.35\"", "radius=\"-1\""); },
         "Dwarf.xml:13: bad value \"-1\" for CharacterController.radius"},
        {"infinite speed", HERO_FILE,
         [] { return replaced(shippedHero(), "maxBaseSpeed=\"6\"", "maxBaseSpeed=\"inf\""); },
         "Dwarf.xml:14: bad value \"inf\" for PlayerMovingObject.maxBaseSpeed"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "assets");
        fs::create_directories((dir / "assets" / c.file).parent_path());
        writeFile(dir / "assets" / c.file, c.text());
        const fs::path dump = dir / "state.txt";
        GameRun run = runGame({"--assets", (dir / "assets").string(), "--data-dir", (dir / "data").string(),
                               "--state-dump", dump.string()});
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_NE(run.log.find(c.message), std::string::npos) << run.log;
        const std::string state = ReadWholeFile(dump);
        EXPECT_NE(state.find("\nhero "), std::string::npos) << state;
        EXPECT_EQ(state.find("hero none"), std::string::npos) << state;
    }
}

// What the game cannot start or play without ends the run with status 1 and
// a message saying so, instead of a crash or a level without its hero.
TEST_F(BadInputRun, WhatTheGameCannotGoOnWithoutEndsTheRunWithAMessage)
{
    std::string deep = "<Template>";
    for (int i = 0; i < 30000; ++i)
        deep += "<Object>";
    for (int i = 0; i < 30000; ++i)
        deep += "</Object>";
    deep += "</Template>";
    struct Case
    {
        const char* name;
        const char* file;
        std::string text;
        std::vector<const char*> messages;
    };
    const Case cases[] = {
        {"empty game scene", "scenes/Game.xml", "", {"The scene Game cannot be loaded"}},
        {"hero cut short",
         HERO_FILE,
         shippedHero().substr(0, 2000),
         {"Dwarf.xml:", "The hero's template Units/Player/Dwarf/Dwarf cannot be loaded"}},
        {"hero nested too deep",
         HERO_FILE,
         deep,
         {"objects nested more than 64 deep",
          "The hero's template Units/Player/Dwarf/Dwarf cannot be loaded"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "assets");
        fs::create_directories((dir / "assets" / c.file).parent_path());
        writeFile(dir / "assets" / c.file, c.text);
        GameRun run = runGame({"--assets", (dir / "assets").string(), "--data-dir", (dir / "data").string()});
        EXPECT_EQ(run.status, 1) << run.log;
        for (const char* message : c.messages)
            EXPECT_NE(run.log.find(message), std::string::npos) << message << "\n" << run.log;
    }
}

} // namespace
