/*
 * Keeps the player's progress, applies the rules for wins, streaks and unlocking, and maps the
 * fields to attributes of the save file. One static table pairs each attribute name with its way
 * of writing and reading, and both WriteToXml and ReadFromXml go through it. The constructor
 * registers the object with the SaveGame, which calls those two methods. SolveLevel and GamePlus
 * save on their own; the smaller changes, such as money, keys and acts, stay in memory until a
 * later save.
 */
#include "core/records/player_stats.h"

#include "core/records/save_game.h"
#include "core/records/saved_attributes.h"
#include "engine/core/log.h"

#include <algorithm>
#include <optional>

namespace qg
{

namespace
{
// Keeps empty pieces: "3,,1" gives "3", "" and "1", and an empty text gives one empty piece, so
// the result has one piece more than there are commas.
std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true)
    {
        size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return pieces;
        start = comma + 1;
    }
}

using Saved = SavedAttributes<PlayerStats>;

// A level id from the file, when it lies within [low, high].
Saved::Attribute levelId(const char* name, int PlayerStats::*member, int low, int high)
{
    return saved::Custom<PlayerStats>(
        name, [member](const PlayerStats& p, SaveWriter& w, const char* n) { w.WriteAttribute(n, p.*member); },
        [member, low, high](const PlayerStats& p, const SaveReader& r, const char* n) -> Saved::Apply
        {
            int value = r.RequireInt(n);
            // Both bounds are allowed values. An id outside them costs only this attribute: the
            // empty result leaves the member as it was, and no exception is thrown.
            if (value < low || value > high)
            {
                LogWarning(std::string("PlayerStats: '") + n + "' " + std::to_string(value) +
                           " is no level id; kept " + std::to_string(p.*member));
                return {};
            }
            return [member, value](PlayerStats& s) { s.*member = value; };
        });
}

// A fixed-length list as comma-separated entries; surplus entries in the
// file are ignored, missing ones keep their values.
template <class T, size_t N>
Saved::Attribute list(const char* name, std::array<T, N> PlayerStats::*member, std::string (*text)(T),
                      std::optional<T> (*parse)(std::string_view))
{
    return saved::Custom<PlayerStats>(
        name,
        [member, text](const PlayerStats& p, SaveWriter& w, const char* n)
        {
            std::string out;
            for (size_t i = 0; i < N; ++i)
                out += (i ? "," : "") + text((p.*member)[i]);
            w.WriteAttribute(n, out);
        },
        [member, parse](const PlayerStats& p, const SaveReader& r, const char* n) -> Saved::Apply
        {
            auto attribute = r.GetAttribute(n);
            if (!attribute)
                return {};
            std::vector<std::string> pieces = splitAtCommas(*attribute);
            if (pieces.size() > N)
                LogWarning("PlayerStats: '" + std::string(n) + "' has " + std::to_string(pieces.size()) +
                           " entries; the entries after the " + std::to_string(N) + "th are ignored");
            // Starts from the current values, so a short list changes only its front: "True,False"
            // for five acts sets the first two and keeps the other three. The member is replaced
            // only by the returned function, after every used entry has parsed; one unreadable
            // entry throws before that.
            std::array<T, N> read = p.*member;
            for (size_t i = 0; i < N && i < pieces.size(); ++i)
            {
                auto value = parse(pieces[i]);
                if (!value)
                    throw SaveReadError("Attribute '" + std::string(n) + "' has an unreadable entry '" + pieces[i] + "'");
                read[i] = *value;
            }
            return [member, read](PlayerStats& s) { s.*member = read; };
        });
}

std::string intText(int v)
{
    return std::to_string(v);
}
std::string boolText(bool v)
{
    return v ? "True" : "False";
}

const Saved& savedAttributes()
{
    using saved::Missing;
    using saved::Value;
    using P = PlayerStats;
    // The names are the file format and partly differ from the members, such as "gold" for money
    // and "secretKeys" for keys. Changing a name here cuts the link to the value in existing
    // files.
    static const Saved table = {
        Value("firstStart", &P::firstStart),
        list("winsPerLevel", &P::winsPerLevel, intText, SaveReader::ParseInt),
        Value("levelProgress", &P::levelProgress),
        Value("runeFragments", &P::runeFragments),
        levelId("unlockedLevel", &P::unlockedLevel, 0, Props::LEVEL_RANDOM),
        levelId("solvedLevel", &P::solvedLevel, -1, Props::LEVEL_RANDOM),
        list("actsUnlocked", &P::actUnlocked, boolText, SaveReader::ParseBool),
        Value("prestige", &P::prestige, Missing::Keeps),
        Value("streakTarget", &P::streakTarget, Missing::Keeps),
        Value("gold", &P::money),
        Value("skillPoints", &P::skillPoints),
        Value("secretKeys", &P::keys),
        Value("comboHeavyAttack", &P::comboHeavyAttackLearned),
        Value("comboJumpAttack", &P::comboJumpAttackLearned),
        Value("comboUppercut", &P::comboUppercutLearned),
        Value("comboCircleAttack", &P::comboCircleAttackLearned),
        Value("tutorialChest", &P::chestTutorialCompleted),
        // Written for the developers; not read back.
        saved::Custom<P>(
            "DEBUG_LastLevelSeed",
            [](const P& p, SaveWriter& w, const char* n) { w.WriteAttribute(n, p.debug_LastLevelSeed); },
            [](const P&, const SaveReader&, const char*) -> Saved::Apply { return {}; }),
        Value("winsInRow", &P::winsInRow, Missing::Keeps),
        Value("lossesInRow", &P::lossesInRow, Missing::Keeps),
        saved::Custom<P>(
            "difficultyMod", [](const P& p, SaveWriter& w, const char* n) { w.WriteAttribute(n, p.difficultyModifier); },
            [](const P&, const SaveReader& r, const char* n) -> Saved::Apply
            {
                if (!r.HasAttribute(n))
                    return {};
                float value = r.RequirePlainFloat(n);
                return [value](P& p) { p.difficultyModifier = value; };
            }),
    };
    return table;
}
} // namespace

// The SaveGame keeps a pointer to this object and a hook that captures it, so the object must stay
// at its address for as long as the SaveGame may save or load. The place of its registration also
// sets its place in the file.
PlayerStats::PlayerStats(SaveGame& saveGame) : saveGame(saveGame)
{
    saveGame.AddToSaves(*this);
    saveGame.ReviewModeActive = [this] { return cheatModeActive; };
}

bool PlayerStats::SolveLevel(int levelId)
{
    if (levelId == Props::LEVEL_RANDOM)
    {
        winsPerLevel[15] += 1;
        // Taken before the reset below, so it shows the full streak. With a target of 3, a count
        // of 2 becomes 3, lastStreak holds 3, the count goes back to 1 and the target rises to 4.
        lastStreak = winsPerLevel[15];
        if (winsPerLevel[15] == streakTarget)
        {
            winsPerLevel[15] = 1;
            streakTarget += 1;
        }
        if (StreakWon)
            StreakWon(streakTarget - 1);
        saveGame.Save();
        return false;
    }
    if (levelId < 0 || levelId > 13)
        return false;
    // The win must be counted before UnlockNextLevel runs, because that method compares this very
    // count with the wins the level needs.
    winsPerLevel[size_t(levelId)] += 1;
    if (levelId == unlockedLevel)
        levelProgress += 1;
    lastPlayedLevel = levelId;
    solvedLevel = std::max(solvedLevel, levelId);
    bool unlocked = UnlockNextLevel(levelId == Props::LEVEL_TUTORIAL ? 2 : levelId + 1);
    saveGame.Save();
    return unlocked;
}

// Opens a level only when it lies above the highest open one, so unlockedLevel never falls here.
// An ordinary level depends on the wins in the level before it: level 5 opens once entry 4 of
// winsPerLevel reaches entry 4 of LEVELWINS. The plus mode asks for the full number of rune
// fragments instead.
bool PlayerStats::UnlockNextLevel(int levelId)
{
    if (unlockedLevel >= levelId)
        return false;
    bool open = false;
    if (levelId == Props::LEVEL_PLUSMODE)
        open = runeFragments == Props::LEVELRUNES_MAX();
    else if (levelId >= 1 && levelId <= 13)
        open = winsPerLevel[size_t(levelId - 1)] >= Props::LEVELWINS[size_t(levelId - 1)];
    if (!open)
        return false;
    unlockedLevel = levelId;
    return true;
}

void PlayerStats::RebalanceDifficultyModifier(bool won)
{
    if (won)
    {
        winsInRow += 1;
        lossesInRow = 0;
    }
    else
    {
        winsInRow = 0;
        lossesInRow += 1;
    }
}

float PlayerStats::DifficultyMultiplier() const
{
    // Each loss in a row adds 0.05: three losses give 1.15, and from six on the result stays at
    // 1.3. A win sets lossesInRow to 0 and so brings it back to 1.
    return std::clamp(1.0f + 0.05f * float(lossesInRow), 0.7f, 1.3f);
}

void PlayerStats::LostStreak()
{
    lastStreak = winsPerLevel[15];
    winsPerLevel[15] = 0;
}

void PlayerStats::GamePlus()
{
    prestige += 1;
    // Level wins start over with one win each for ids 0 and 1, which fits the restart at level 2.
    // The random-level streak in entry 15 is carried across; money, skill points and keys are not
    // touched.
    std::array<int, 16> fresh{};
    fresh[0] = 1;
    fresh[1] = 1;
    fresh[15] = winsPerLevel[15];
    winsPerLevel = fresh;
    unlockedLevel = 2;
    runeFragments = 1;
    runeFragments_anim = 0;
    actUnlocked.fill(false);
    saveGame.Save();
}

void PlayerStats::Cheat()
{
    if (cheatModeActive)
        return;
    // Through the hook set in the constructor this flag stops SaveGame::Save, so the values given
    // below do not reach the save file. It also makes a second call do nothing.
    cheatModeActive = true;
    money = 50000;
    skillPoints = 100;
    winsPerLevel = {1, 1, 3, 3, 1, 3, 3, 1, 3, 3, 1, 3, 3, 1, 0, 0};
    runeFragments = Props::LEVELRUNES_MAX();
    unlockedLevel = 14;
    if (SetExperience)
        SetExperience(1000000);
    actUnlocked.fill(true);
    chestTutorialCompleted = true;
    comboHeavyAttackLearned = true;
    comboJumpAttackLearned = true;
    comboUppercutLearned = true;
    comboCircleAttackLearned = true;
    if (DiscoverAllSkills)
        DiscoverAllSkills();
}

bool PlayerStats::ActUnlocked(int act) const
{
    // An act outside the list has no lock and counts as unlocked, while UnlockAct ignores such an
    // id. Both tests keep the index within the array.
    if (act < 0 || act >= int(actUnlocked.size()))
        return true;
    return actUnlocked[size_t(act)];
}

bool PlayerStats::ActEnabled(int act) const
{
    // Below level 2 no act is enabled, and only a negative id passes. After that, every act up to
    // the one holding the highest open level is enabled.
    if (unlockedLevel < 2)
        return act < 0;
    return Props::LEVEL_GetActByLevel(unlockedLevel) >= act;
}

void PlayerStats::UnlockAct(int act)
{
    if (act >= 0 && act < int(actUnlocked.size()))
        actUnlocked[size_t(act)] = true;
}

void PlayerStats::AddMoney(int amount)
{
    money += amount;
    if (GoldCollected)
        GoldCollected(amount, money);
}

void PlayerStats::TakeKey()
{
    if (keys <= 0)
    {
        LogError("Player has no key! Can't take a key!");
        return;
    }
    keys -= 1;
}

int PlayerStats::RuneFragments_anim()
{
    // Returns the count shown last time and then catches up. With 3 fragments now and 1 shown
    // before, the first call returns 1 and the next returns 3, so a caller should keep the result
    // instead of asking twice.
    int shown = runeFragments_anim;
    runeFragments_anim = runeFragments;
    return shown;
}

void PlayerStats::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    writer.WriteEndElement();
}

void PlayerStats::ReadFromXml(SaveReader& reader)
{
    savedAttributes().Read(*this, reader);
    // lastStreak has no attribute of its own, so it is rebuilt from the streak just read. The
    // attributes must be read before ReadStartElement moves the reader past the element that
    // carries them.
    lastStreak = winsPerLevel[15];
    reader.ReadStartElement(GetWritableType());
}

} // namespace qg
