/*
 * Saves and loads a counter as a single element, with one attribute table serving both directions
 * so that they cannot drift apart.
 */
#include "progression/achievements/achievement_property.h"

#include "core/records/saved_attributes.h"

namespace qg
{

const SavedAttributes<AchievementProperty>& AchievementProperty::savedAttributes()
{
    // Built on first use and shared by all counters; a field left out here is neither written nor
    // read.
    static const SavedAttributes<AchievementProperty> table = {
        saved::Value(KEY_NAME, &AchievementProperty::name),
        saved::Value(KEY_VALUE, &AchievementProperty::value),
    };
    return table;
}

void AchievementProperty::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    writer.WriteEndElement();
}

void AchievementProperty::ReadFromXml(SaveReader& reader)
{
    // Only the attributes are read here, so Skip is needed to step past the element.
    savedAttributes().ReadWhole(*this, reader);
    reader.Skip();
}

} // namespace qg
