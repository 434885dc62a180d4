#pragma once

#include "ui/windows/help_screen.h"

namespace qg
{

class SkillManager;

// The help window's view of the emblem skills.
class SkillHelp final : public HelpSkills
{
public:
    explicit SkillHelp(const SkillManager& skills) : skills(skills) {}
    std::vector<HelpSkill> List() const override;

private:
    const SkillManager& skills;
};

} // namespace qg
