#include "core/records/player_stats.h"

#include "core/records/save_game.h"
#include "engine/core/log.h"

#include <algorithm>

namespace qg
{

namespace
{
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

// A level id read from the file, when it lies within [low, high].
void readLevelId(SaveReader& reader, const char* name, int& field, int low, int high)
{
    int value = reader.RequireInt(name);
    if (value < low || value > high)
    {
        LogWarning(std::string("PlayerStats: '") + name + "' " + std::to_string(value) +
                   " is no level id; kept " + std::to_string(field));
        return;
    }
    field = value;
}
} // namespace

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
    winsPerLevel[size_t(levelId)] += 1;
    if (levelId == unlockedLevel)
        levelProgress += 1;
    lastPlayedLevel = levelId;
    solvedLevel = std::max(solvedLevel, levelId);
    bool unlocked = UnlockNextLevel(levelId == Props::LEVEL_TUTORIAL ? 2 : levelId + 1);
    saveGame.Save();
    return unlocked;
}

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
    if (act < 0 || act >= int(actUnlocked.size()))
        return true;
    return actUnlocked[size_t(act)];
}

bool PlayerStats::ActEnabled(int act) const
{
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
    int shown = runeFragments_anim;
    runeFragments_anim = runeFragments;
    return shown;
}

void PlayerStats::WriteToXml(SaveWriter& writer)
{
    auto join = [](const auto& values, auto text)
    {
        std::string out;
        for (size_t i = 0; i < values.size(); ++i)
        {
            if (i)
                out += ",";
            out += text(values[i]);
        }
        return out;
    };
    writer.WriteStartElement(GetWritableType());
    writer.WriteAttribute("firstStart", firstStart);
    writer.WriteAttribute("winsPerLevel", join(winsPerLevel, [](int v) { return std::to_string(v); }));
    writer.WriteAttribute("levelProgress", levelProgress);
    writer.WriteAttribute("runeFragments", runeFragments);
    writer.WriteAttribute("unlockedLevel", unlockedLevel);
    writer.WriteAttribute("solvedLevel", solvedLevel);
    writer.WriteAttribute("actsUnlocked",
                          join(actUnlocked, [](bool v) { return std::string(v ? "True" : "False"); }));
    writer.WriteAttribute("prestige", prestige);
    writer.WriteAttribute("streakTarget", streakTarget);
    writer.WriteAttribute("gold", money);
    writer.WriteAttribute("skillPoints", skillPoints);
    writer.WriteAttribute("secretKeys", keys);
    writer.WriteAttribute("comboHeavyAttack", comboHeavyAttackLearned);
    writer.WriteAttribute("comboJumpAttack", comboJumpAttackLearned);
    writer.WriteAttribute("comboUppercut", comboUppercutLearned);
    writer.WriteAttribute("comboCircleAttack", comboCircleAttackLearned);
    writer.WriteAttribute("tutorialChest", chestTutorialCompleted);
    writer.WriteAttribute("DEBUG_LastLevelSeed", debug_LastLevelSeed);
    writer.WriteAttribute("winsInRow", winsInRow);
    writer.WriteAttribute("lossesInRow", lossesInRow);
    writer.WriteAttribute("difficultyMod", difficultyModifier);
    writer.WriteEndElement();
}

void PlayerStats::ReadFromXml(SaveReader& reader)
{
    firstStart = reader.RequireBool("firstStart");
    if (auto wins = reader.GetAttribute("winsPerLevel"))
    {
        std::vector<std::string> pieces = splitAtCommas(*wins);
        if (pieces.size() > winsPerLevel.size())
            LogWarning("PlayerStats: 'winsPerLevel' has " + std::to_string(pieces.size()) +
                       " entries; the entries after the 16th are ignored");
        std::array<int, 16> read{};
        for (size_t i = 0; i < read.size() && i < pieces.size(); ++i)
        {
            auto value = SaveReader::ParseInt(pieces[i]);
            if (!value)
                throw SaveReadError("Attribute 'winsPerLevel' has an unreadable entry '" + pieces[i] + "'");
            read[i] = *value;
        }
        winsPerLevel = read;
    }
    levelProgress = reader.RequireInt("levelProgress");
    runeFragments = reader.RequireInt("runeFragments");
    readLevelId(reader, "unlockedLevel", unlockedLevel, 0, Props::LEVEL_RANDOM);
    readLevelId(reader, "solvedLevel", solvedLevel, -1, Props::LEVEL_RANDOM);
    if (auto acts = reader.GetAttribute("actsUnlocked"))
    {
        std::vector<std::string> pieces = splitAtCommas(*acts);
        if (pieces.size() > actUnlocked.size())
            LogWarning("PlayerStats: 'actsUnlocked' has " + std::to_string(pieces.size()) +
                       " entries; the entries after the 5th are ignored");
        for (size_t i = 0; i < actUnlocked.size() && i < pieces.size(); ++i)
        {
            auto value = SaveReader::ParseBool(pieces[i]);
            if (!value)
                throw SaveReadError("Attribute 'actsUnlocked' has an unreadable entry '" + pieces[i] + "'");
            actUnlocked[i] = *value;
        }
    }
    prestige = reader.HasAttribute("prestige") ? reader.RequireInt("prestige") : 0;
    streakTarget = reader.HasAttribute("streakTarget") ? reader.RequireInt("streakTarget") : 1;
    money = reader.RequireInt("gold");
    skillPoints = reader.RequireInt("skillPoints");
    keys = reader.RequireInt("secretKeys");
    comboHeavyAttackLearned = reader.RequireBool("comboHeavyAttack");
    comboJumpAttackLearned = reader.RequireBool("comboJumpAttack");
    comboUppercutLearned = reader.RequireBool("comboUppercut");
    comboCircleAttackLearned = reader.RequireBool("comboCircleAttack");
    chestTutorialCompleted = reader.RequireBool("tutorialChest");
    if (reader.HasAttribute("winsInRow"))
        winsInRow = reader.RequireInt("winsInRow");
    if (reader.HasAttribute("lossesInRow"))
        lossesInRow = reader.RequireInt("lossesInRow");
    if (reader.HasAttribute("difficultyMod"))
        difficultyModifier = reader.RequirePlainFloat("difficultyMod");
    lastStreak = winsPerLevel[15];
    reader.ReadStartElement(GetWritableType());
}

} // namespace qg
