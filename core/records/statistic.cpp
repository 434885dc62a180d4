/*
 * Keeps play counters, adds one run's counters to running totals and derives scores from them. The
 * ScoreXxx methods store nothing: each builds a list of goals with a flag for those achieved,
 * ScoreTotal counts the flags of four lists, and the rune goals are measured against that count.
 * Saving and loading share one attribute table, so both use the same names.
 */
#include "core/records/statistic.h"

#include "core/data/props.h"
#include "core/records/saved_attributes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace qg
{

namespace
{
// Saved floats are whole numbers, the fraction cut off; kept within int.
int wholeNumber(float value)
{
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    // Done in double because a float cannot hold INT_MAX exactly. 3.9 becomes 3, and -3.9 becomes
    // -3.
    double t = std::trunc(double(value));
    return int(std::clamp(t, double(INT_MIN), double(INT_MAX)));
}
// Written as whole numbers, read back as they stand.
SavedAttributes<Statistic>::Attribute wholeFloat(const char* name, float Statistic::*member)
{
    return saved::Custom<Statistic>(
        name, [member](const Statistic& s, SaveWriter& w, const char* n) { w.WriteAttribute(n, wholeNumber(s.*member)); },
        [member](const Statistic&, const SaveReader& r, const char* n) -> SavedAttributes<Statistic>::Apply
        {
            float value = r.RequireFloat(n);
            return [member, value](Statistic& s) { s.*member = value; };
        });
}

// The order here is the order in the file. Each attribute is required on reading, so a new entry
// makes older files fail unless it is added with Missing::Keeps.
const SavedAttributes<Statistic> savedAttributes = {
    wholeFloat("timeInSec", &Statistic::timeInSec),
    saved::Value("killedEnemys", &Statistic::killedEnemys),
    wholeFloat("damageOutput", &Statistic::damageOutput),
    wholeFloat("damageInput", &Statistic::damageInput),
    saved::Value("collectedMoney", &Statistic::collectedMoney),
    wholeFloat("movedDistance", &Statistic::movedDistance),
    saved::Value("highestCombo", &Statistic::highestCombo),
    saved::Value("totalScore", &Statistic::totalScore),
    saved::Value("totalDeaths", &Statistic::totalDeaths),
    saved::Value("totalWins", &Statistic::totalWins),
};
} // namespace

void Statistic::Add(const Statistic& run, bool addScore)
{
    collectedMoney += run.collectedMoney;
    collectedRunes += run.collectedRunes;
    damageInput += run.damageInput;
    damageOutput += run.damageOutput;
    killedEnemys += run.killedEnemys;
    movedDistance += run.movedDistance;
    timeInSec += run.timeInSec;
    if (addScore)
    {
        // The combo is a record and not a sum, so the larger value wins.
        highestCombo = std::max(highestCombo, run.highestCombo);
        // The score comes from the run's own counters, not from the totals gathered here.
        totalScore += run.ScoreTotal();
        if (run.levelLost)
            totalDeaths += 1;
        else
            totalWins += 1;
    }
    // A copy, so later changes to the caller's run do not reach it. It is kept whether or not the
    // score was added.
    lastLevelStatistic = std::make_shared<Statistic>(run);
}

const Statistic& Statistic::LastLevelStatistic() const
{
    static const Statistic empty;
    return lastLevelStatistic ? *lastLevelStatistic : empty;
}

std::vector<Statistic::ScoreResult> Statistic::ScoreDefeatedEnemies() const
{
    std::vector<ScoreResult> list;
    for (int p : Props::SCORE_ENEMIES)
    {
        // Rounded up to whole enemies: 75 percent of 50 is 37.5, so 38 are required. With no
        // enemies 0 is required, and the goal counts as met.
        int required = int(std::ceil(float(totalEnemies) / 100.0f * float(p)));
        list.push_back({required <= killedEnemys, std::to_string(required)});
    }
    return list;
}

std::vector<Statistic::ScoreResult> Statistic::ScoreHitchain() const
{
    std::vector<ScoreResult> list;
    for (int c : Props::SCORE_HITCHAIN)
        list.push_back({highestCombo >= c, std::to_string(c)});
    return list;
}

std::vector<Statistic::ScoreResult> Statistic::ScoreShrine() const
{
    return {{hiddenShrine, ""}};
}

std::vector<Statistic::ScoreResult> Statistic::ScoreTime() const
{
    std::vector<ScoreResult> list;
    // Full minutes only: 299 seconds are 4 minutes and meet a limit of 5, while 300 seconds do
    // not. A lost level meets no time goal.
    int minutes = int(std::floor(timeInSec / 60.0f));
    for (int m : Props::SCORE_TIME)
    {
        std::string text = "<";
        text += std::to_string(m);
        list.push_back({minutes < m && !levelLost, text});
    }
    return list;
}

int Statistic::ScoreTotal() const
{
    int total = 0;
    // The rune goals must stay out of this list: ScoreRunes calls ScoreTotal, and the two would
    // call each other without end.
    for (const auto& list : {ScoreDefeatedEnemies(), ScoreHitchain(), ScoreShrine(), ScoreTime()})
        for (const ScoreResult& r : list)
            total += r.achieved ? 1 : 0;
    return total;
}

std::vector<Statistic::ScoreResult> Statistic::ScoreRunes() const
{
    std::vector<ScoreResult> list;
    int total = ScoreTotal();
    // Limited by the runes still left as well as by the table, so with none left the list is empty
    // and RunesGained is 0.
    for (int i = 0; i < runesLeft && i < int(Props::SCORE_RUNES.size()); ++i)
    {
        int required = Props::SCORE_RUNES[size_t(i)];
        list.push_back({total >= required, std::to_string(required)});
    }
    return list;
}

int Statistic::RunesGained() const
{
    int gained = 0;
    for (const ScoreResult& r : ScoreRunes())
        gained += r.achieved ? 1 : 0;
    return gained;
}

std::string Statistic::TimeMinSec() const
{
    int minutes = wholeNumber(timeInSec / 60.0f);
    // 125.7 seconds give 2 minutes and 125 - 120 = 5 seconds, shown as "2:05". There are no hours;
    // minutes simply go on past 59.
    int seconds = wholeNumber(timeInSec) - 60 * minutes;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
}

void Statistic::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes.Write(*this, writer);
    writer.WriteEndElement();
}

void Statistic::ReadFromXml(SaveReader& reader)
{
    // The reader has to stand on the record's start element. Only attributes are read, so the
    // cursor does not move and the caller steps on.
    savedAttributes.Read(*this, reader);
}

void Statistic::Reset()
{
    timeInSec = 0.0f;
    totalScore = 0;
    movedDistance = 0.0f;
    highestCombo = 0;
    damageInput = 0.0f;
    collectedMoney = 0;
    killedEnemys = 0;
    damageOutput = 0.0f;
}

} // namespace qg
