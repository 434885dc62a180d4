/*
 * Builds a drop template and answers whether it applies to a tag; the running chance starts at the
 * standard chance.
 */
#include "units/loot/drop_template.h"

#include "engine/scene/game_object.h"

#include <algorithm>

namespace qg
{

namespace
{

std::string typeName(DropType type)
{
    switch (type)
    {
    case DropType::Gold:
        return "Gold";
    case DropType::Runes:
        return "Runes";
    case DropType::Health:
        return "Health";
    case DropType::Mana:
        return "Mana";
    case DropType::Other:
        return "Other";
    case DropType::Nothing:
        break;
    }
    return "Nothing";
}

} // namespace

DropTemplate::DropTemplate(DropType type, float stdChance, float increase)
    : DropTemplate(type, stdChance, increase, {GameTag::All})
{
}

DropTemplate::DropTemplate(DropType type, float stdChance, float increase, std::vector<GameTag> tags,
                           const GameObject* dropObj)
    : type(type), dropObj(dropObj), stdChance(stdChance), increase(increase), curChance(stdChance),
      gameTags(std::move(tags))
{
    // Other alone takes its name from the object, so that name is empty when no object is given.
    name = type == DropType::Other ? (dropObj ? dropObj->Name() : std::string()) : typeName(type);
}

bool DropTemplate::HasGameTag(GameTag tag) const
{
    // A template without tags matches nothing, and one tagged only Enemy fails a query for All,
    // since All is a wildcard on the template's side alone.
    return std::any_of(gameTags.begin(), gameTags.end(),
                       [tag](GameTag t) { return t == GameTag::All || t == tag; });
}

} // namespace qg
