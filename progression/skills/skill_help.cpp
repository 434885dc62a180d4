/*
 * Copies every skill into a plain entry for the help window, in the manager's order and with
 * undiscovered ones included.
 */
#include "progression/skills/skill_help.h"

#include "progression/skills/skill.h"
#include "progression/skills/skill_manager.h"

namespace qg
{

std::vector<HelpSkill> SkillHelp::List() const
{
    std::vector<HelpSkill> out;
    for (const auto& skill : skills.Skills())
        out.push_back({skill->Id(), skill->type, skill->name, skill->description, skill->SkillColor(),
                       skill->discovered, skill->Learned()});
    return out;
}

} // namespace qg
