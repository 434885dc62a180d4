#include "progression/forge/forge_news.h"

#include "core/records/player_stats.h"
#include "core/startup/main.h"
#include "progression/sets/set_collection_manager.h"
#include "progression/skills/skill_manager.h"
#include "progression/weapons/weapon_manager.h"

namespace qg
{

namespace
{
// The player's skill-point marker as a source of news.
class ViewableSkillpoints : public IViewable
{
public:
    bool Viewed() const override
    {
        return !Main::Instance() || PlayerStats::SkillpointsViewable(Main::PlayerStats()).Viewed();
    }
    void View() override {}
};
} // namespace

std::vector<IViewable*> ForgeNewsSources()
{
    static ViewableSkillpoints skillpoints;
    if (!Main::Instance())
        return {};
    return {&skillpoints, &Main::WeaponManager(), &Main::SkillManager(), &Main::SetCollectionManager()};
}

} // namespace qg
