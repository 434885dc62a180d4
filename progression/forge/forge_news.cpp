/*
 * Offers the forge's news as viewable sources, adapting the unspent skill points to that
 * interface.
 */
#include "progression/forge/forge_news.h"

#include "core/records/player_stats.h"
#include "progression/sets/set_collection_manager.h"
#include "progression/skills/skill_manager.h"
#include "progression/weapons/weapon_manager.h"

namespace qg
{

bool ForgeNewsSources::Skillpoints::Viewed() const
{
    return PlayerStats::SkillpointsViewable(stats).Viewed();
}

std::vector<IViewable*> ForgeNewsSources::Sources()
{
    // ForgeScreen pairs these with its tabs by index, so the order matters.
    return {&skillpoints, &weapons, &skills, &sets};
}

} // namespace qg
