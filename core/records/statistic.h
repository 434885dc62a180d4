#pragma once

#include "core/records/writable.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

// The statistic of one level run with its medals, or the saved all-time
// totals to which every finished run is added.
class Statistic : public Writable
{
public:
    struct ScoreResult
    {
        bool achieved = false;
        std::string requiredStr;
    };

    float timeInSec = 0.0f;
    int runesLeft = 0;
    int totalEnemies = 0;
    int killedEnemys = 0;
    float damageOutput = 0.0f;
    float damageInput = 0.0f;
    int collectedMoney = 0;
    int collectedRunes = 0;
    float movedDistance = 0.0f;
    int highestCombo = 0;
    int comboPoints = 0;
    bool hiddenShrine = false;
    int doodadCount = 0;
    std::array<int, 3> minComboPointsForMedal{};
    int levelId = 0;
    bool levelLost = false;
    bool unlockedNewLevel = false;
    int totalScore = 0;
    int totalDeaths = 0;
    int totalWins = 0;

    void Add(const Statistic& run, bool addScore);
    // The run added last, or an empty record when none was.
    const Statistic& LastLevelStatistic() const;
    // The run added last, to add to what it counts; null when none was.
    Statistic* LastLevel() { return lastLevelStatistic.get(); }

    std::vector<ScoreResult> ScoreDefeatedEnemies() const;
    std::vector<ScoreResult> ScoreHitchain() const;
    std::vector<ScoreResult> ScoreShrine() const;
    std::vector<ScoreResult> ScoreTime() const;
    int ScoreTotal() const;
    std::vector<ScoreResult> ScoreRunes() const;
    int RunesGained() const;
    std::string TimeMinSec() const;

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    void Reset() override;
    std::string GetWritableType() const override { return "Statistic"; }

private:
    std::shared_ptr<Statistic> lastLevelStatistic;
};

} // namespace qg
