/*
 * Declares the record of the player's progress, with public fields that other code can read or set
 * directly and methods for the changes that follow rules. The default values are those of a new
 * game. Effects outside the record go through optional hooks, which are tested before each call
 * and may stay unset. The record holds a reference to the SaveGame it registers with, so that one
 * must outlive it.
 */
#pragma once

#include "core/data/props.h"
#include "core/records/writable.h"

#include <array>
#include <functional>
#include <string>

namespace qg
{

class SaveGame;

// The player's saved progress between levels.
class PlayerStats : public Writable
{
public:
    explicit PlayerStats(SaveGame& saveGame);

    bool firstStart = true;
    std::array<int, 16> winsPerLevel{}; // by level id; entry 15 is the random-level streak
    int levelProgress = 0;
    int runeFragments = 0;
    // The count the display has reached, which trails runeFragments until RuneFragments_anim is
    // called. It is not in the save table.
    int runeFragments_anim = 0;
    int unlockedLevel = 0;
    // -1 stands for no level solved yet and is also the lowest value accepted from the file.
    int solvedLevel = -1;
    int lastPlayedLevel = -1;
    std::array<bool, 5> actUnlocked{};
    int prestige = 0;
    int streakTarget = 1;
    // The streak as it stood at the last random win, loss or load, kept because winsPerLevel[15]
    // is reset when a target is met or the streak is lost.
    int lastStreak = 0;
    int money = 0;
    int skillPoints = 0;
    int keys = 0;
    bool comboHeavyAttackLearned = true;
    bool comboJumpAttackLearned = true;
    bool comboUppercutLearned = true;
    bool comboCircleAttackLearned = true;
    bool chestTutorialCompleted = false;
    int debug_LastLevelSeed = 0;
    int winsInRow = 0;
    int lossesInRow = 0;
    float difficultyModifier = 0.0f;
    float damage = Props::PLAYER_DAMAGE;
    float health = Props::PLAYER_HEALTH;
    // Set by Cheat and not saved. While it is true, nothing is written to the save file.
    bool cheatModeActive = false;

    // Hooks to the achievements and the forge, set by the owner of the
    // game-wide records.
    std::function<void(int amount, int total)> GoldCollected;
    std::function<void(int streak)> StreakWon;
    // Review mode: experience to 1000000 and every emblem skill discovered.
    std::function<void(int experience)> SetExperience;
    std::function<void()> DiscoverAllSkills;

    bool SolveLevel(int levelId);
    // Returns true only when this call opened the level, and false when it was open already or its
    // condition is not met.
    bool UnlockNextLevel(int levelId);
    void RebalanceDifficultyModifier(bool won);
    float DifficultyMultiplier() const;
    void LostStreak();
    void GamePlus();
    void Cheat();
    void LevelStart() {}

    bool ActUnlocked(int act) const;
    bool ActEnabled(int act) const;
    void UnlockAct(int act);

    void AddMoney(int amount);
    // Subtracts without looking at the balance; HasMoney is the test to make beforehand.
    void TakeMoney(int amount) { money -= amount; }
    bool HasMoney(int amount) const { return money >= amount; }
    void AddSkillpoints(int amount) { skillPoints += amount; }
    void AddKey() { keys += 1; }
    void TakeKey();

    int RuneFragments_anim();

    int RandomStreak() const { return winsPerLevel[15]; }
    int StreakTarget() const { return streakTarget; }
    int LastStreak() const { return lastStreak; }
    int Prestige() const { return prestige; }
    int UnlockedLevel() const { return unlockedLevel; }
    int SolvedLevel() const { return solvedLevel; }
    int LastPlayedLevel() const { return lastPlayedLevel; }
    int LevelProgress() const { return levelProgress; }
    int RuneFragments() const { return runeFragments; }
    const std::array<int, 16>& VictoriesPerLevel() const { return winsPerLevel; }
    float Damage() const { return damage; }
    float Health() const { return health; }
    int SkillPoints() const { return skillPoints; }
    int Keys() const { return keys; }
    int Money() const { return money; }

    // Marker of the screens' attention marks: viewed while no skill point is left.
    class SkillpointsViewable
    {
    public:
        // Keeps a reference, so the mark must not outlive the stats. It follows skillPoints
        // directly, which is why View has nothing to record.
        explicit SkillpointsViewable(const PlayerStats& stats) : stats(stats) {}
        bool Viewed() const { return stats.skillPoints <= 0; }
        void View() {}

    private:
        const PlayerStats& stats;
    };

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "PlayerStats"; }

private:
    SaveGame& saveGame;
};

} // namespace qg
