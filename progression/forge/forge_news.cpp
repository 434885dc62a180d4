#include "progression/forge/forge_news.h"

#include "core/helpers/service.h"
#include "core/records/player_stats.h"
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
        PlayerStats* stats = Service<PlayerStats>::Get();
        return !stats || PlayerStats::SkillpointsViewable(*stats).Viewed();
    }
    void View() override {}
};
} // namespace

std::vector<IViewable*> ForgeNewsSources()
{
    static ViewableSkillpoints skillpoints;
    WeaponManager* weapons = Service<WeaponManager>::Get();
    SkillManager* skills = Service<SkillManager>::Get();
    SetCollectionManager* sets = Service<SetCollectionManager>::Get();
    if (!weapons || !skills || !sets)
        return {};
    return {&skillpoints, weapons, skills, sets};
}

} // namespace qg
