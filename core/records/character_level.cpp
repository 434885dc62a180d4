/*
 * Turns a total of experience into a level and the share of the way to the next one. Both ways of
 * changing the total keep it at 0 or above and derive the level and progress from it.
 */
#include "core/records/character_level.h"

#include <algorithm>
#include <climits>

namespace qg
{

CharacterLevel::CharacterLevel(int experience)
{
    SetExperience(experience);
}

int CharacterLevel::GetLevelForExperience(long long exp) const
{
    if (exp < 0)
        return 0;
    int levels = 1;
    long long sum = 0;
    long long step = EXP_FOR_FIRST_LEVEL;
    // The steps are 1000, 1500, 2000 and so on: 2500 experience pays for the first two and gives
    // level 3.
    while (sum + step <= exp)
    {
        sum += step;
        step += RISINGEXP_PER_LEVEL;
        ++levels;
    }
    return levels;
}

long long CharacterLevel::GetExperienceForLevel(int level) const
{
    if (level < 2)
        return 0;
    // The same curve in closed form, so it must change together with the loop above: level 3
    // starts at 250 * 2 * 5 = 2500.
    return 250LL * (level - 1) * (level + 2);
}

void CharacterLevel::updateProgress()
{
    long long here = GetExperienceForLevel(level);
    long long next = GetExperienceForLevel(level + 1);
    progress = next > here ? float(experience - here) / float(next - here) : 0.0f;
}

void CharacterLevel::SetExperience(int amount)
{
    experience = std::max(amount, 0);
    level = GetLevelForExperience(experience);
    updateProgress();
}

void CharacterLevel::Add(int newExperience)
{
    // Added as long long, so a large gain cannot overflow before it is clamped.
    long long total =
        std::clamp<long long>(static_cast<long long>(experience) + newExperience, 0, INT_MAX);
    experience = int(total);
    int newLevel = GetLevelForExperience(experience);
    if (newLevel != level)
    {
        int oldLevel = level;
        // Set before the event, so that levelUp handlers read the new level; the progress follows
        // after them.
        level = newLevel;
        levelUp.Raise(newLevel - oldLevel);
    }
    updateProgress();
    experienceGained.Raise();
}

} // namespace qg
