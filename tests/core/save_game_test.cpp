/*
 * Exercises saving and loading of the four game records against real files: round trips, first
 * start, backups, failed writes, unreadable or damaged files, and odd values in a file that
 * parses. Most tests take the text of a fully filled save from filledSaveText, alter it, write it
 * to the temporary folder and load it into a new Records. The expect...Filled and expect...Default
 * helpers then tell what each record kept, and LogCapture shows what was reported. The language is
 * static state shared by all Records objects, so helpers and tests put it back to "en" between
 * writing and loading.
 */
#include "test_paths.h"
#include "records_fixture.h"

#include "core/helpers/player_notices.h"
#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace qg::test
{

namespace fs = std::filesystem;

namespace
{
std::string fixture(const std::string& name)
{
    return ReadFile(std::string(QG_FIXTURES) + "/savegame/" + name);
}

// Every saved value away from its default.
void fillRecords(Records& r)
{
    Options& o = *r.options;
    o.musicEnabled = false;
    o.musicVol = 0.25f;
    o.soundEnabled = false;
    o.soundVol = 0.75f;
    o.qualitySetting = Options::Quality::High;
    o.displaySetting = Options::Display::Tablet;
    o.VignetteEnabled = true;
    // The language lives in XpathHelper, not in the Options object, so it stays "de" after this
    // Records is gone. Callers reset it before they load, or a load that failed to restore it
    // would go unnoticed.
    XpathHelper::SetLanguage("de");
    o.analogStickIsFixed = false;
    o.cameraShakeSetting = Options::CameraShakeSetting::Low;

    PlayerStats& p = *r.playerStats;
    p.firstStart = false;
    // The 4 in the last of the 16 slots shows that the list is saved to its end and that the zeros
    // before it hold their places.
    p.winsPerLevel = {1, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    p.levelProgress = 5;
    p.runeFragments = 7;
    p.unlockedLevel = 3;
    p.solvedLevel = 2;
    p.actUnlocked = {true, false, true, false, false};
    p.prestige = 1;
    p.streakTarget = 5;
    p.money = 1234;
    p.skillPoints = 6;
    p.keys = 2;
    p.comboHeavyAttackLearned = false;
    p.comboJumpAttackLearned = false;
    p.comboUppercutLearned = true;
    p.comboCircleAttackLearned = false;
    p.chestTutorialCompleted = true;
    p.debug_LastLevelSeed = 99;
    p.winsInRow = 3;
    p.lossesInRow = 1;
    p.difficultyModifier = 0.125f;

    // 4600 points are expected to read back as level 4. The five upgrades below leave skillPoints
    // at the 6 set above, and expectPlayerStatsFilled relies on that.
    r.characterStats->Level().SetExperience(4600);
    r.characterStats->GetAttribute("damage")->Upgrade();
    r.characterStats->GetAttribute("damage")->Upgrade();
    r.characterStats->GetAttribute("damage")->Upgrade();
    r.characterStats->GetAttribute("speed")->Upgrade();
    r.characterStats->GetAttribute("speed")->Upgrade();

    Statistic& s = r.statistic;
    // The fractions here and in damageOutput and movedDistance are there to be lost: 100.9 must
    // come back as 100, which tells cutting off from rounding to 101.
    s.timeInSec = 100.9f;
    s.killedEnemys = 17;
    s.damageOutput = 5000.5f;
    s.damageInput = 321.0f;
    s.collectedMoney = 800;
    s.movedDistance = 4321.7f;
    s.highestCombo = 25;
    s.totalScore = 12;
    s.totalDeaths = 2;
    s.totalWins = 9;
}

// What fillRecords set, record by record, as read back.
void expectOptionsFilled(const Records& r)
{
    const Options& o = *r.options;
    EXPECT_FALSE(o.musicEnabled);
    EXPECT_FLOAT_EQ(o.musicVol, 0.25f);
    EXPECT_FALSE(o.soundEnabled);
    EXPECT_FLOAT_EQ(o.soundVol, 0.75f);
    EXPECT_EQ(o.qualitySetting, Options::Quality::High);
    EXPECT_EQ(o.displaySetting, Options::Display::Tablet);
    EXPECT_TRUE(o.VignetteEnabled);
    EXPECT_EQ(Options::Language(), "de");
    EXPECT_FALSE(o.analogStickIsFixed);
    EXPECT_EQ(o.cameraShakeSetting, Options::CameraShakeSetting::Low);
}

void expectPlayerStatsFilled(const Records& r)
{
    const PlayerStats& p = *r.playerStats;
    EXPECT_FALSE(p.firstStart);
    // The outer parentheses are needed: without them the preprocessor would split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(p.winsPerLevel, (std::array<int, 16>{1, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(p.levelProgress, 5);
    EXPECT_EQ(p.runeFragments, 7);
    EXPECT_EQ(p.unlockedLevel, 3);
    EXPECT_EQ(p.solvedLevel, 2);
    EXPECT_EQ(p.actUnlocked, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(p.prestige, 1);
    EXPECT_EQ(p.streakTarget, 5);
    // fillRecords does not assign lastStreak, so the 4 has to be there after a load without having
    // been set by the test.
    EXPECT_EQ(p.lastStreak, 4);
    EXPECT_EQ(p.money, 1234);
    EXPECT_EQ(p.skillPoints, 6);
    EXPECT_EQ(p.keys, 2);
    EXPECT_FALSE(p.comboHeavyAttackLearned);
    EXPECT_FALSE(p.comboJumpAttackLearned);
    EXPECT_TRUE(p.comboUppercutLearned);
    EXPECT_FALSE(p.comboCircleAttackLearned);
    EXPECT_TRUE(p.chestTutorialCompleted);
    EXPECT_EQ(p.debug_LastLevelSeed, 0) << "written, never read back";
    EXPECT_EQ(p.winsInRow, 3);
    EXPECT_EQ(p.lossesInRow, 1);
    EXPECT_FLOAT_EQ(p.difficultyModifier, 0.125f);
}

void expectCharacterStatsFilled(const Records& r)
{
    const CharacterStatsManager& c = *r.characterStats;
    EXPECT_EQ(c.Level().Experience(), 4600);
    EXPECT_EQ(c.Level().Level(), 4);
    EXPECT_EQ(c.GetAttribute("damage")->SpentPoints(), 3);
    // Three upgrades from fillRecords give a value of 8. This depends on the shipped game data as
    // well as on the save, so a balance change there can move it.
    EXPECT_EQ(c.GetAttribute("damage")->Value(), 8);
    EXPECT_EQ(c.GetAttribute("health")->SpentPoints(), 0);
    EXPECT_EQ(c.GetAttribute("speed")->SpentPoints(), 2);
    EXPECT_EQ(c.GetAttribute("greed")->SpentPoints(), 0);
}

void expectStatisticFilled(const Records& r)
{
    const Statistic& s = r.statistic;
    EXPECT_FLOAT_EQ(s.timeInSec, 100.0f) << "saved as a whole number";
    EXPECT_EQ(s.killedEnemys, 17);
    EXPECT_FLOAT_EQ(s.damageOutput, 5000.0f);
    EXPECT_FLOAT_EQ(s.damageInput, 321.0f);
    EXPECT_EQ(s.collectedMoney, 800);
    EXPECT_FLOAT_EQ(s.movedDistance, 4321.0f);
    EXPECT_EQ(s.highestCombo, 25);
    EXPECT_EQ(s.totalScore, 12);
    EXPECT_EQ(s.totalDeaths, 2);
    EXPECT_EQ(s.totalWins, 9);
}

// Defaults, record by record.
void expectOptionsDefault(const Records& r)
{
    const Options& o = *r.options;
    EXPECT_TRUE(o.musicEnabled);
    EXPECT_FLOAT_EQ(o.musicVol, 0.5f);
    EXPECT_TRUE(o.soundEnabled);
    EXPECT_FLOAT_EQ(o.soundVol, 1.0f);
    EXPECT_EQ(o.qualitySetting, Options::Quality::Fantastic);
    EXPECT_FALSE(o.VignetteEnabled);
    EXPECT_EQ(Options::Language(), "en");
    EXPECT_TRUE(o.analogStickIsFixed);
    EXPECT_EQ(o.cameraShakeSetting, Options::CameraShakeSetting::High);
}

void expectPlayerStatsDefault(const Records& r)
{
    const PlayerStats& p = *r.playerStats;
    EXPECT_TRUE(p.firstStart);
    EXPECT_EQ(p.winsPerLevel, (std::array<int, 16>{}));
    EXPECT_EQ(p.unlockedLevel, 0);
    EXPECT_EQ(p.solvedLevel, -1);
    EXPECT_EQ(p.money, 0);
    EXPECT_EQ(p.streakTarget, 1);
}

void expectCharacterStatsDefault(const Records& r)
{
    EXPECT_EQ(r.characterStats->Level().Experience(), 0);
    // Walks whatever attributes the game data defines, so a new attribute is covered without a
    // change here. The id in the message names the one that failed.
    for (const auto& a : r.characterStats->Attributes())
        EXPECT_EQ(a->SpentPoints(), 0) << a->Id();
}

void expectStatisticDefault(const Records& r)
{
    EXPECT_EQ(r.statistic.totalWins, 0);
    EXPECT_EQ(r.statistic.killedEnemys, 0);
}

// What a load leaves of a record: all it saved, its defaults, or what it
// read before its element failed (checked by the cases that show it).
enum Kept
{
    // Saved and Default each select a full check in expectSurvivors. Partly selects none, so a
    // case using it has to bring its own checks in DamageCase::partly.
    Saved,
    Default,
    Partly
};
struct Survivors
{
    // The case table fills these by position, and all four have the same type, so a swapped pair
    // would still compile. The order is options, player stats, character stats, statistic, the
    // same as in the file.
    Kept options, playerStats, characterStats, statistic;
};

void expectSurvivors(const Records& r, Survivors s)
{
    // The lambda is generic so that it can take the two check functions of any record. Only the
    // one that matches is called, and for Partly neither is.
    auto check = [&](Kept kept, auto filled, auto defaults)
    {
        if (kept == Saved)
            filled(r);
        else if (kept == Default)
            defaults(r);
    };
    check(s.options, expectOptionsFilled, expectOptionsDefault);
    check(s.playerStats, expectPlayerStatsFilled, expectPlayerStatsDefault);
    check(s.characterStats, expectCharacterStatsFilled, expectCharacterStatsDefault);
    check(s.statistic, expectStatisticFilled, expectStatisticDefault);
}

// The save file with every value set, as text.
std::string filledSaveText(const fs::path& folder)
{
    // This Records serves only to produce the text and is gone on return, so nothing but the
    // returned string carries the values to the caller. The language may be reset only after
    // ToText, or the text would hold "en" instead of "de".
    Records r(folder);
    fillRecords(r);
    std::string text = r.saveGame.ToText();
    XpathHelper::SetLanguage("en");
    return text;
}

std::vector<fs::path> keptAsideFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test that
    // leaves out savegame.xml, its .bak and its .tmp. Directory order is unspecified, so callers
    // index the result only when they expect a single file.
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("savegame.xml.damaged-", 0) == 0)
            files.push_back(e.path());
    return files;
}
} // namespace

class SaveGameTest : public RecordsTest
{
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with an empty
    // folder of its own.
    TempFolder temp;
    fs::path file() const { return temp.path / "savegame.xml"; }
};

// The comparison is byte for byte. A changed default, a new attribute or even different white
// space in the output calls for a new defaults.xml.
TEST_F(SaveGameTest, DefaultsMatchTheGoldenFile)
{
    Records r(temp.path);
    r.saveGame.Save();
    EXPECT_EQ(ReadFile(file()), fixture("defaults.xml"));
    EXPECT_EQ(r.saveGame.FilePath(), temp.path.string() + "/savegame.xml");
}

TEST_F(SaveGameTest, EveryRecordRoundTrips)
{
    {
        // The inner scope destroys the writing Records before the reading one exists, so the
        // values can only travel through the file.
        Records r(temp.path);
        fillRecords(r);
        r.saveGame.Save();
    }
    XpathHelper::SetLanguage("en");
    Records loaded(temp.path);
    // Created after the Records, so the capture holds what Load logs and not what construction may
    // have logged.
    LogCapture log;
    loaded.saveGame.Load();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Load Savegame from: " + file().string()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    expectSurvivors(loaded, {Saved, Saved, Saved, Saved});
    EXPECT_TRUE(keptAsideFiles(temp.path).empty());
}

// With no file in the folder, a load is an ordinary first start: it logs at Message level and
// leaves the constructed values alone.
TEST_F(SaveGameTest, FirstStartKeepsDefaults)
{
    Records r(temp.path);
    LogCapture log;
    r.saveGame.Load();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Cant load Savegame!"));
    expectSurvivors(r, {Default, Default, Default, Default});
}

TEST_F(SaveGameTest, SaveReplacesTheFileAndKeepsThePreviousAsBackup)
{
    // Two saves are needed, since the first has no earlier file to back up. After the second, the
    // .bak holds the text of the first byte for byte and the main file holds the new gold value.
    Records r(temp.path);
    r.saveGame.Save();
    std::string first = ReadFile(file());
    r.playerStats->money = 77;
    r.saveGame.Save();
    EXPECT_EQ(ReadFile(temp.path / "savegame.xml.bak"), first);
    EXPECT_THAT(ReadFile(file()), ::testing::HasSubstr("gold=\"77\""));
    EXPECT_FALSE(fs::exists(temp.path / "savegame.xml.tmp"));
}

// A crash during a save leaves the temporary file; the next start removes
// it, with or without a save file beside it, and loads the whole one.
TEST_F(SaveGameTest, LeftoverTemporaryFileIsRemovedAtTheNextStart)
{
    for (bool withSave : {true, false})
    {
        SCOPED_TRACE(withSave ? "beside a save file" : "alone");
        // Clears what the first pass left, so that the second really runs with the temporary file
        // alone. On the first pass there is nothing to remove, and fs::remove accepts that.
        fs::remove(file());
        if (withSave)
            WriteFile(file(), filledSaveText(temp.path));
        WriteFile(temp.path / "savegame.xml.tmp", "<game version=");
        Records r(temp.path);
        LogCapture log;
        r.saveGame.Load();
        EXPECT_FALSE(fs::exists(temp.path / "savegame.xml.tmp"));
        EXPECT_TRUE(log.Contains(LogLevel::Message, "Removed the unfinished save file"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // 1234 is the gold from fillRecords, read from the whole save. Without a save file the
        // record keeps its 0, so the contents of the temporary file were never used.
        EXPECT_EQ(r.playerStats->money, withSave ? 1234 : 0);
    }
}

TEST_F(SaveGameTest, FailedWriteLeavesTheOldFileWhole)
{
    // The first save must succeed, because it provides the whole file that the failed one has to
    // leave untouched. The failure shows up as a logged error and not as an exception.
    Records r(temp.path);
    r.saveGame.Save();
    std::string before = ReadFile(file());
    // The temporary file cannot be made: a folder stands in its place.
    fs::create_directory(temp.path / "savegame.xml.tmp");
    r.playerStats->money = 5;
    LogCapture log;
    r.saveGame.Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error while saving Game..."));
    EXPECT_EQ(ReadFile(file()), before);
    EXPECT_EQ(r.playerStats->money, 5) << "the game keeps its state";
}

// A file that exists but cannot be read is never taken for a missing one:
// it stays as it is, nothing is saved this run, and the player hears of it
// once. A pipe in its place must not hang the start.
TEST_F(SaveGameTest, UnreadableFileIsKeptAndTheRunSavesNothing)
{
    // One way to make the save path unreadable: make puts the obstacle in place, and why is the
    // reason expected in brackets in the error line.
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "it is a folder"},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "it is no regular file"},
        {"no permission",
         [](const fs::path& f)
         {
             WriteFile(f, "<game version=\"3\"/>");
             fs::permissions(f, fs::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "no permission" && ::geteuid() == 0)
            continue; // root reads it all the same; the game binary's run covers it
        // remove_all and not remove, since the previous case may have left a folder here.
        fs::remove_all(file());
        c.make(file());
        // Only the type is looked up, without opening the path: reading a pipe that has no writer
        // would block the test.
        const auto typeBefore = fs::symlink_status(file()).type();
        // Notices are kept in static state, so leftovers from an earlier case would spoil the
        // count below.
        PlayerNotices::Clear();
        Records r(temp.path);
        r.playerStats->money = 99;
        LogCapture log;
        r.saveGame.Load();
        EXPECT_TRUE(r.saveGame.SavingDisabled());
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("cannot be read (") + c.why + ")"));
        // One load and two saves give three occasions to tell the player, yet exactly one notice
        // may be pending afterwards.
        r.saveGame.Save();
        r.saveGame.Save();
        EXPECT_EQ(fs::symlink_status(file()).type(), typeBefore);
        EXPECT_FALSE(fs::exists(temp.path / "savegame.xml.bak"));
        EXPECT_FALSE(fs::exists(temp.path / "savegame.xml.tmp"));
        EXPECT_EQ(PlayerNotices::TakePending().size(), 1u) << "told once";
        fs::permissions(file(), fs::perms::owner_all, fs::perm_options::add);
    }
    PlayerNotices::Clear();
}

// A damaged file that cannot be copied aside (here the disk is "full": a
// file size limit) is never saved over: no empty copy is left, saves go to
// another name, and once the copy succeeds the saves go to the file again.
TEST_F(SaveGameTest, DamagedFileThatCannotBeCopiedAsideIsNeverSavedOver)
{
    const std::string whole = filledSaveText(temp.path);
    // Twenty characters are more than the closing root tag, so the end of the last element goes
    // with it and the file no longer parses.
    const std::string damaged = whole.substr(0, whole.size() - 20);
    // The file has to be larger than the 1024 byte limit set below, or the copy would fit and the
    // failure would not happen.
    ASSERT_GT(damaged.size(), 1024u);
    WriteFile(file(), damaged);
    Records r(temp.path);
    struct rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error code that the save code can handle, as it would on a full disk.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
    // which the restore below depends on.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    LogCapture log;
    r.saveGame.Load();
    r.playerStats->money = 4321;
    r.saveGame.Save();
    r.saveGame.Save();
    // The limit applies to the whole process, including any test output sent to a file, so it is
    // lifted before the first expectation can report something.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(r.saveGame.DamagedFileNotKept());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot keep the damaged save file aside"));
    EXPECT_TRUE(keptAsideFiles(temp.path).empty()) << "no copy cut short is left";
    EXPECT_EQ(ReadFile(file()), damaged);
    EXPECT_FALSE(fs::exists(temp.path / "savegame.xml.bak"));

    // Space again: the copy is made first, then the file is saved.
    r.saveGame.Save();
    EXPECT_FALSE(r.saveGame.DamagedFileNotKept());
    auto aside = keptAsideFiles(temp.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    EXPECT_THAT(ReadFile(file()), ::testing::HasSubstr("gold=\"4321\""));
}

TEST_F(SaveGameTest, ReviewModeWritesNothing)
{
    Records r(temp.path);
    r.saveGame.Save();
    std::string before = ReadFile(file());
    // Once Cheat has been called on the player stats, a save has to leave the file alone. The save
    // above provides the contents to compare with.
    r.playerStats->Cheat();
    r.saveGame.Save();
    EXPECT_EQ(ReadFile(file()), before);
}

TEST_F(SaveGameTest, ResetDeletesTheFileAndResetsTheRecords)
{
    Records r(temp.path);
    r.options->musicVol = 0.2f;
    r.statistic.totalScore = 4;
    r.statistic.totalWins = 3;
    r.saveGame.Save();
    r.saveGame.Reset();
    EXPECT_FALSE(fs::exists(file()));
    // Reset sets the volume to 1.0, while a newly built Options starts at 0.5 as
    // expectOptionsDefault checks. The two starting values are separate, so one cannot stand in
    // for the other.
    EXPECT_FLOAT_EQ(r.options->musicVol, 1.0f);
    EXPECT_EQ(r.statistic.totalScore, 0);
    EXPECT_EQ(r.statistic.totalWins, 3) << "wins stay";
}

// A damaged file never costs the player it: it is copied aside before the
// next save, and every record it cannot give keeps its defaults.
struct DamageCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    std::string name;
    // Builds the damaged text from the whole file with every value set.
    std::function<std::string(const std::string&)> damage;
    Survivors survivors;
    // Looked for without a level, so an error line and a warning line both satisfy it.
    std::string logged; // a fragment of an error or warning line
    // What a record kept of its partly read element.
    std::function<void(const Records&)> partly = [](const Records&) {};
    // This and partly have initialisers, so most rows end after logged. A row that needs this one
    // must also fill partly, as CutAfterTheAttributes does with an empty lambda.
    std::string notLogged = {}; // a fragment that must not be logged
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages.
// Without it the struct would be shown as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

// Keeps everything up to the first match of marker, plus extra characters of the marker itself.
// With the marker version="3" and extra 5, the text ends in "versi"; with 15 characters of the
// winsPerLevel marker it ends just after the first 1. A marker that is not found fails the test,
// so a change in the save format cannot quietly turn a case into another one.
std::string cutBefore(const std::string& text, const std::string& marker, int extra = 0)
{
    size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return text.substr(0, at + size_t(extra));
}

// Changes the first match only, on its own copy of the text. If from is missing, the expectation
// names it and replace then throws out_of_range, which ends the test.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Cuts from the tab before the tag to the end of its line, where the 3 is the length of "/>" and
// the line break. It stops at the first such ending, so it suits elements without children, such
// as Options and PlayerStats.
std::string withoutElement(const std::string& text, const std::string& name)
{
    size_t start = text.find("\t<" + name);
    size_t end = text.find("/>\n", start);
    return text.substr(0, start) + text.substr(end + 3);
}

// WithParamInterface adds only the parameter. SaveGameTest already derives from testing::Test, and
// TestWithParam would bring in that base a second time.
class DamagedSaveFile : public SaveGameTest, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P(DamagedSaveFile, LoadsWhatSurvivesAndKeepsTheFileAside)
{
    const DamageCase& c = GetParam();
    std::string damaged = c.damage(filledSaveText(temp.path));
    WriteFile(file(), damaged);

    Records r(temp.path);
    LogCapture log;
    r.saveGame.Load();
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    if (!c.notLogged.empty())
    {
        EXPECT_FALSE(log.Contains(c.notLogged)) << c.name;
    }
    expectSurvivors(r, c.survivors);
    c.partly(r);

    // Checked before the next save, so the copy must have been made by the load itself. There must
    // be exactly one, equal to the damaged text, at the path KeptAside gives.
    auto aside = keptAsideFiles(temp.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], r.saveGame.KeptAside());
    EXPECT_EQ(ReadFile(aside[0]), damaged);

    // The next save writes a whole file, and the damaged one stays aside.
    r.saveGame.Save();
    EXPECT_THAT(ReadFile(file()), ::testing::HasSubstr("<game version=\"3\">"));
    EXPECT_EQ(ReadFile(keptAsideFiles(temp.path).at(0)), damaged);
}

// The cuts move through the file from front to back. A record whose opening tag is cut, and those
// after it, keep their defaults, while the ones before it load. CharacterStatsManager can end up
// partly read, because its attributes are child elements read one at a time. An element that is
// missing or has a bad value costs only its own record, but a wrong or unreadable version costs
// all four.
const DamageCase damageCases[] = {
    {"CutInTheDeclaration",
     [](const std::string& t) { return t.substr(0, 12); },
     {Default, Default, Default, Default},
     "Error while Parsing. "},
    {"CutInsideTheRoot",
     [](const std::string& t) { return cutBefore(t, "version=\"3\"", 5); },
     {Default, Default, Default, Default},
     "Error while Parsing. "},
    {"CutAfterOptions",
     [](const std::string& t) { return cutBefore(t, "<PlayerStats"); },
     {Saved, Default, Default, Default},
     "Error while Parsing. "},
    {"CutInsidePlayerStats",
     [](const std::string& t) { return cutBefore(t, "winsPerLevel=\"1,0,3", 15); },
     {Saved, Default, Default, Default},
     "Error while Parsing. "},
    {"CutInsideTheAttributes",
     [](const std::string& t) { return cutBefore(t, "<CharacterAttribute id=\"speed\"", 10); },
     {Saved, Saved, Partly, Default},
     "Error while parsing: 'CharacterStatsManager' (probably wrong Version?)",
     [](const Records& r)
     {
         // The cut leaves only "<Character" of the speed element. The experience and the damage
         // points came earlier in the file and stay, while speed keeps 0 instead of the 2 that was
         // saved.
         EXPECT_EQ(r.characterStats->Level().Experience(), 4600);
         EXPECT_EQ(r.characterStats->GetAttribute("damage")->SpentPoints(), 3);
         EXPECT_EQ(r.characterStats->GetAttribute("speed")->SpentPoints(), 0);
     }},
    {"CutAfterTheAttributes",
     [](const std::string& t) { return cutBefore(t, "<Statistic"); },
     {Saved, Saved, Saved, Default},
     "Error while Parsing. ",
     [](const Records&) {},
     "Error while parsing: 'CharacterStatsManager'"},
    {"CutInsideStatistic",
     [](const std::string& t) { return cutBefore(t, "killedEnemys=\"17\""); },
     {Saved, Saved, Saved, Default},
     "Error while Parsing. "},
    {"CutBeforeTheRootEnds",
     [](const std::string& t) { return cutBefore(t, "</game>"); },
     {Saved, Saved, Saved, Saved},
     "Error while Parsing. "},
    {"NotXmlAtAll",
     [](const std::string&) { return std::string("\x01\x02 garbage <<<"); },
     {Default, Default, Default, Default},
     "Error while Parsing. "},
    {"EmptyFile",
     [](const std::string&) { return std::string(); },
     {Default, Default, Default, Default},
     "Error while Parsing. "},
    {"WrongVersion",
     [](const std::string& t) { return replaced(t, "version=\"3\"", "version=\"2\""); },
     {Default, Default, Default, Default},
     "Savegame didnt loaded because version 2 isn't the actual Version (3)"},
    {"UnreadableVersion",
     [](const std::string& t) { return replaced(t, "version=\"3\"", "version=\"x\""); },
     {Default, Default, Default, Default},
     "Error while Parsing. "},
    {"MissingPlayerStats",
     [](const std::string& t) { return withoutElement(t, "PlayerStats"); },
     {Saved, Default, Saved, Saved},
     "Element 'PlayerStats' was not found"},
    {"MissingOptions",
     [](const std::string& t) { return withoutElement(t, "Options"); },
     {Default, Saved, Saved, Saved},
     "Error while parsing: 'Options' (probably wrong Version?)"},
    {"OptionsWithoutMusicVolume",
     [](const std::string& t) { return replaced(t, "musicVol=\"0.25\"", ""); },
     {Partly, Saved, Saved, Saved},
     "Attribute 'musicVol' is missing",
     [](const Records& r)
     {
         EXPECT_FALSE(r.options->musicEnabled) << "the switch read before the failure stays";
         // The saved 0.25 is gone from the text, so the constructed 0.5 remains. Reading stops
         // there, and VignetteEnabled below keeps false although the file says true.
         EXPECT_FLOAT_EQ(r.options->musicVol, 0.5f);
         EXPECT_FALSE(r.options->VignetteEnabled);
     }},
    {"UnreadableGold",
     [](const std::string& t) { return replaced(t, "gold=\"1234\"", "gold=\"lots\""); },
     {Saved, Partly, Saved, Saved},
     "Attribute 'gold' has an unreadable value 'lots'",
     [](const Records& r)
     {
         // These two are read before gold and so have their saved values. Gold itself stays 0: an
         // unreadable number is not partly used.
         EXPECT_FALSE(r.playerStats->firstStart);
         EXPECT_EQ(r.playerStats->unlockedLevel, 3);
         EXPECT_EQ(r.playerStats->money, 0);
     }},
    {"UnreadableExperience",
     [](const std::string& t) { return replaced(t, "experience=\"4600\"", "experience=\"4600.5\""); },
     {Saved, Saved, Default, Saved},
     "Error while parsing: 'CharacterStatsManager' (probably wrong Version?)"},
};

// The lambda names each test after its case instead of its index, so a failing run ends in a name
// such as /CutAfterOptions.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedSaveFile, ::testing::ValuesIn(damageCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveGameTest, ValuesFromTheFileAreCheckedBeforeUse)
{
    std::string text = filledSaveText(temp.path);
    // Volumes are clamped to the range 0 to 1: 3.5 gives 1.0, and the -2 below gives 0.0.
    text = replaced(text, "musicVol=\"0.25\"", "musicVol=\"3.5\"");
    text = replaced(text, "soundVol=\"0.75\"", "soundVol=\"-2\"");
    // Enum numbers outside their range are not clamped to the nearest member but replaced by a
    // fixed one: quality 7 gives Fantastic, display -1 gives Phone and camera shake 9 gives High.
    text = replaced(text, "quality=\"2\"", "quality=\"7\"");
    text = replaced(text, "display=\"2\"", "display=\"-1\"");
    text = replaced(text, "cameraShake=\"1\"", "cameraShake=\"9\"");
    // Apostrophes are allowed inside a double-quoted XML attribute, so the file still parses and
    // it is the language check that must refuse the value. The language then stays "en", and the
    // warning quotes the refused text.
    text = replaced(text, "language=\"de\"", "language=\"en' or '1'='1\"");
    // Twenty entries for sixteen slots: the four 8s at the end must be dropped, and slot 15 must
    // keep its 4.
    text = replaced(text, "winsPerLevel=\"1,0,3,2,0,0,0,0,0,0,0,0,0,0,0,4\"",
                    "winsPerLevel=\"1,0,3,2,0,0,0,0,0,0,0,0,0,0,0,4,8,8,8,8\"");
    // Tests two things at once: true and FALSE are read whatever their case, and the last two of
    // the seven entries are ignored because there are five acts.
    text = replaced(text, "actsUnlocked=\"True,False,True,False,False\"",
                    "actsUnlocked=\"true,FALSE,True,False,False,True,True\"");
    // A level number out of range falls back to the default, not to the nearest valid level: 99
    // gives 0, and the solvedLevel of -5 below gives -1.
    text = replaced(text, "unlockedLevel=\"3\"", "unlockedLevel=\"99\"");
    text = replaced(text, "solvedLevel=\"2\"", "solvedLevel=\"-5\"");
    WriteFile(file(), text);

    Records r(temp.path);
    LogCapture log;
    r.saveGame.Load();
    // Replacing a bad value is not an error. The file counts as readable, and all the other values
    // of the same record still load.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FLOAT_EQ(r.options->musicVol, 1.0f);
    EXPECT_FLOAT_EQ(r.options->soundVol, 0.0f);
    EXPECT_EQ(r.options->qualitySetting, Options::Quality::Fantastic);
    EXPECT_EQ(r.options->displaySetting, Options::Display::Phone);
    EXPECT_EQ(r.options->cameraShakeSetting, Options::CameraShakeSetting::High);
    EXPECT_EQ(Options::Language(), "en");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown language 'en' or '1'='1' ignored"));
    EXPECT_EQ(r.playerStats->winsPerLevel[15], 4) << "entries after the 16th are ignored";
    EXPECT_EQ(r.playerStats->actUnlocked, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(r.playerStats->unlockedLevel, 0);
    EXPECT_EQ(r.playerStats->solvedLevel, -1);
    EXPECT_EQ(r.playerStats->money, 1234) << "the rest of the record still loads";
    expectCharacterStatsFilled(r);
    expectStatisticFilled(r);
}

TEST_F(SaveGameTest, OlderFilesWithoutLaterAttributesLoad)
{
    // Each removed piece starts with the space before the attribute, which leaves the rest of the
    // tag well formed. These attributes are optional and fall back to their defaults, unlike
    // musicVol, whose absence fails the whole Options element.
    std::string text = filledSaveText(temp.path);
    for (const char* attr :
         {" prestige=\"1\"", " streakTarget=\"5\"", " winsInRow=\"3\"", " lossesInRow=\"1\"",
          " difficultyMod=\"0.125\"", " language=\"de\"", " cameraShake=\"1\""})
        text = replaced(text, attr, "");
    WriteFile(file(), text);
    Records r(temp.path);
    LogCapture log;
    r.saveGame.Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(r.playerStats->prestige, 0);
    EXPECT_EQ(r.playerStats->streakTarget, 1);
    EXPECT_EQ(r.playerStats->money, 1234);
    EXPECT_EQ(r.options->cameraShakeSetting, Options::CameraShakeSetting::High);
}

TEST_F(SaveGameTest, AttributesInTheWrongOrderAreMatchedByPosition)
{
    std::string text = filledSaveText(temp.path);
    // Renames the first attribute only, so the text names greed twice and damage not at all. The
    // mismatch is logged, but the three points still go to damage, since the place in the list
    // decides and not the id.
    text = replaced(text, "id=\"damage\"", "id=\"greed\"");
    WriteFile(file(), text);
    Records r(temp.path);
    LogCapture log;
    r.saveGame.Load();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't match attribute Id damage. Wrong order?"));
    EXPECT_EQ(r.characterStats->GetAttribute("damage")->SpentPoints(), 3);
}

TEST_F(SaveGameTest, HugeExperienceLoadsWithoutOverflow)
{
    // 2147483647 is the largest 32-bit int, so the total is already full when loaded. Adding 1000
    // must stop at that value, because signed overflow is undefined in C++.
    std::string text =
        replaced(filledSaveText(temp.path), "experience=\"4600\"", "experience=\"2147483647\"");
    WriteFile(file(), text);
    Records r(temp.path);
    r.saveGame.Load();
    CharacterLevel& level = r.characterStats->Level();
    EXPECT_EQ(level.Experience(), 2147483647);
    EXPECT_GT(level.Level(), 2900);
    level.Add(1000);
    EXPECT_EQ(level.Experience(), 2147483647) << "the total stays within int";
}

TEST_F(SaveGameTest, NegativeExperienceLoadsAsNone)
{
    WriteFile(file(), replaced(filledSaveText(temp.path), "experience=\"4600\"", "experience=\"-750\""));
    Records r(temp.path);
    LogCapture log;
    r.saveGame.Load();
    // A reference into the record, so it reflects the loaded state. -750 is read as 0, which is
    // level 1, and the rest of the element still loads.
    CharacterLevel& level = r.characterStats->Level();
    EXPECT_EQ(level.Experience(), 0);
    EXPECT_EQ(level.Level(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Negative experience -750 in the save file read as 0"));
    EXPECT_EQ(r.characterStats->GetAttribute("damage")->SpentPoints(), 3) << "the rest of the record loads";
    r.saveGame.Save();
    // The corrected value is what gets written, so the next load has no negative number left to
    // warn about.
    EXPECT_NE(ReadFile(file()).find("experience=\"0\""), std::string::npos) << "written back as 0";
}

} // namespace qg::test
