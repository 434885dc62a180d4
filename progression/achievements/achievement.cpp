/*
 * Evaluates achievements against live counters and saves their reported state through a table of
 * attributes. Conditions keep a pointer to their counter, so Achieved and Progress follow its
 * present value and nothing is latched: a result can turn false again when the counter changes.
 * Writing and reading share the one table, which keeps the attribute names on both sides the same.
 */
#include "progression/achievements/achievement.h"

#include "core/records/saved_attributes.h"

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
    // "==" has no branch of its own and ends here together with any unknown text.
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
        // The bound itself counts: with a value of 100, a counter at 100 matches here but not
        // under LESS.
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
    // The parameter id is empty or unspecified after the move above, so the member is used.
    socialId.gamecenterId = this->id;
}

bool Achievement::Achieved() const
{
    // True when there are no conditions at all.
    return std::all_of(conditions.begin(), conditions.end(), [](const auto& c) { return c.Matches(); });
}

int Achievement::Progress() const
{
    return conditions.empty() ? 0 : conditions.front().property->value;
}

const SavedAttributes<Achievement>& Achievement::savedAttributes()
{
    using A = Achievement;
    // Built once on first use and shared by all achievements, so the lambdas take the object as a
    // parameter instead of capturing it.
    static const SavedAttributes<A> table = {
        // Entries are matched by position; the id is for the reader of the file.
        saved::Custom<A>(
            KEY_ID, [](const A& a, SaveWriter& w, const char* n) { w.WriteAttribute(n, a.id); },
            [](const A&, const SaveReader&, const char*) -> SavedAttributes<A>::Apply { return {}; }),
        // The counter's value when written; read back as the progress last reported.
        saved::Custom<A>(
            KEY_PROGRESS, [](const A& a, SaveWriter& w, const char* n) { w.WriteAttribute(n, a.Progress()); },
            [](const A&, const SaveReader& r, const char* n) -> SavedAttributes<A>::Apply
            {
                // Parsing happens here and the assignment only in the returned function, so a
                // number that cannot be read never reaches the object.
                const float progress = float(r.RequireInt(n));
                return [progress](A& a) { a.reportedProgress = progress; };
            }),
        saved::Value(KEY_REPORTED, &A::achievedAndReported),
    };
    return table;
}

void Achievement::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    writer.WriteEndElement();
}

void Achievement::ReadFromXml(SaveReader& reader)
{
    try
    {
        // Checked before any attribute is read, so that an element of another type is left for the
        // caller, with the reader not moved.
        if (!reader.IsStartElement(GetWritableType()))
            throw SaveReadError("Element 'Achievement' expected for " + id);
        savedAttributes().ReadWhole(*this, reader);
        reader.Skip();
    }
    catch (const SaveReadError&)
    {
        // A failed read also clears values from an earlier load, so no old state survives it.
        achievedAndReported = false;
        reportedProgress = 0.0f;
    }
}

} // namespace qg
