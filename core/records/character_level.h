#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <string>

namespace qg
{

// The experience curve: level 1 at no experience, 1000 more to level 2, and
// each further step 500 dearer than the one before.
class CharacterLevel
{
public:
    static constexpr int EXP_FOR_FIRST_LEVEL = 1000;
    static constexpr int RISINGEXP_PER_LEVEL = 500;

    explicit CharacterLevel(int experience = 0);
    virtual ~CharacterLevel() = default;

    // Adds experience (the total stays within int); raises levelUp with the
    // number of levels gained when a boundary is crossed, then
    // experienceGained.
    void Add(int newExperience);
    // Sets the total without raising any event.
    void SetExperience(int amount);

    int Experience() const { return experience; }
    int Level() const { return level; }
    float Progress() const { return progress; }

    // The level number as text.
    virtual std::string ToString() const { return std::to_string(level); }
    virtual int GetLevelForExperience(long long exp) const;
    virtual long long GetExperienceForLevel(int level) const;

    Event<int> levelUp;
    Event<> experienceGained;

private:
    void updateProgress();

    int experience = 0;
    int level = 1;
    float progress = 0.0f;
};

} // namespace qg
