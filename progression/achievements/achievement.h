#pragma once

#include "core/records/writable.h"
#include "progression/achievements/achievement_property.h"

#include <string>
#include <vector>

namespace qg
{

// One comparison of a counter with a value.
class AchievementCondition
{
public:
    enum class ConditionType : int32_t
    {
        MORE_OR_EQUAL = 0,
        LESS = 1,
        EQUAL = 2
    };

    // ">=" and "<"; any other text compares for equality.
    AchievementCondition(const AchievementProperty& property, const std::string& comparison,
                         int achievementValue);
    AchievementCondition(const AchievementProperty& property, ConditionType type, int achievementValue)
        : property(&property), type(type), achievementValue(achievementValue)
    {
    }

    bool Matches() const;

    const AchievementProperty* property;
    ConditionType type;
    int achievementValue;
};

namespace AchievementConfig
{
// The platform ids of an achievement; no part of the game reports to a
// platform.
struct SocialId
{
    std::string debugId = "Achievement01";
    std::string googlePlayId = "undefined";
    std::string gamecenterId;
};
} // namespace AchievementConfig

// One achievement: reached while all its conditions hold.
class Achievement : public Writable
{
public:
    enum class Type : int32_t
    {
        DEFAULT = 0,
        INCREMENTAL = 1
    };

    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_PROGRESS = "progress";
    static constexpr const char* KEY_REPORTED = "reported";

    Achievement(std::string id, Type type, std::vector<AchievementCondition> conditions);

    const std::string& Id() const { return id; }
    const std::string& SocialId() const { return socialId.googlePlayId; }
    Type AchievementType() const { return type; }
    const std::vector<AchievementCondition>& Conditions() const { return conditions; }
    bool Achieved() const;
    bool AchievedAndReported() const { return achievedAndReported; }
    // The value of the first condition's counter.
    int Progress() const;

    void WriteToXml(SaveWriter& writer) override;
    // Never fails: an unreadable element leaves the saved flags at false and
    // 0 and the reader where it was.
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "Achievement"; }

    std::string id;
    AchievementConfig::SocialId socialId;
    Type type;
    std::vector<AchievementCondition> conditions;
    bool achievedAndReported = false;
    float reportedProgress = 0.0f;

private:
    static const SavedAttributes<Achievement>& savedAttributes();
};

} // namespace qg
