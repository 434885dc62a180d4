/*
 * Decides whether an achievement is reached by comparing counters with fixed values, and saves its
 * reported state. Conditions point at counters owned elsewhere, so a result always reflects the
 * counter's present value, and the counters must outlive the conditions.
 */
#include "progression/achievement.h"

#include <algorithm>

namespace qg
{

namespace
{
AchievementCondition::ConditionType typeOf(const std::string& comparison)
{
    if (comparison == ">=")
        return AchievementCondition::ConditionType::MORE_OR_EQUAL;
    if (comparison == "<")
        return AchievementCondition::ConditionType::LESS;
    // Unknown text, such as "<=", is not refused but taken as equality.
    return AchievementCondition::ConditionType::EQUAL;
}
} // namespace

AchievementCondition::AchievementCondition(const AchievementProperty& property, const std::string& comparison,
                                           int achievementValue)
    : AchievementCondition(property, typeOf(comparison), achievementValue)
{
}

bool AchievementCondition::Matches() const
{
    switch (type)
    {
    case ConditionType::MORE_OR_EQUAL:
        return property->value >= achievementValue;
    case ConditionType::LESS:
        return property->value < achievementValue;
    case ConditionType::EQUAL:
        return property->value == achievementValue;
    }
    return false;
}

Achievement::Achievement(std::string id, Type type, std::vector<AchievementCondition> conditions)
    : id(std::move(id)), type(type), conditions(std::move(conditions))
{
    // Reads the member, since the parameter of the same name has already been moved from.
    socialId.gamecenterId = this->id;
}

bool Achievement::Achieved() const
{
    // An empty list gives true, so an achievement without conditions counts as reached although
    // its Progress is 0.
    return std::all_of(conditions.begin(), conditions.end(), [](const auto& c) { return c.Matches(); });
}

int Achievement::Progress() const
{
    return conditions.empty() ? 0 : conditions.front().property->value;
}

void Achievement::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    writer.WriteAttribute(KEY_ID, id);
    writer.WriteAttribute(KEY_PROGRESS, Progress());
    writer.WriteAttribute(KEY_REPORTED, achievedAndReported);
    writer.WriteEndElement();
}

void Achievement::ReadFromXml(SaveReader& reader)
{
    try
    {
        if (!reader.IsStartElement(GetWritableType()))
            throw SaveReadError("Element 'Achievement' expected for " + id);
        achievedAndReported = reader.RequireBool(KEY_REPORTED);
        reportedProgress = float(reader.RequireInt(KEY_PROGRESS));
        reader.Skip();
    }
    catch (const SaveReadError&)
    {
        // Both fields are reset because the flag may already have been assigned when reading the
        // progress fails.
        achievedAndReported = false;
        reportedProgress = 0.0f;
    }
}

} // namespace qg
