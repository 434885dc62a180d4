/*
 * Owns the emblem skills in game data order and handles lookup by id, requirement checks and
 * equipping. A skill's position is its row in Props::SKILL_PROPS, the number saved for the
 * equipped skill and the way texts are matched to it. The constructor fills the list before
 * registering with the save game, so the skills exist by then.
 */
#include "progression/skills/skill_manager.h"

#include "core/data/xpath_helper.h"
#include "core/records/save_game.h"
#include "engine/core/log.h"
#include "progression/game_data_list.h"
#include "progression/save_list.h"

namespace qg
{

SkillManager::SkillManager(SaveGame& saveGame, XpathHelper& xpath) : xpath(xpath)
{
    InitSkills();
    saveGame.AddToSaves(*this);
}

std::vector<XpathHelper> SkillManager::skillNodes() const
{
    return GameDataList(xpath, "skills", "skill", Props::SKILL_PROPS.size());
}

void SkillManager::InitSkills()
{
    skills.clear();
    // The cursor is shared, so it goes back to the start before looking for the section.
    xpath.Reset();
    xpath.GoToNext({"skills"});
    for (const XpathHelper& rank : xpath.SelectChildren("rank"))
        ranks.push_back(rank.GetLang("name"));
    for (const XpathHelper& node : skillNodes())
    {
        // The size before the push is the new skill's index, so the first gets 0.
        auto skill = std::make_unique<Skill>(int(skills.size()), *this);
        skill->Init(node);
        skills.push_back(std::move(skill));
    }
}

void SkillManager::UpdateDescriptions()
{
    std::vector<XpathHelper> nodes = skillNodes();
    // Matched by position, up to the shorter list; only texts change, so progress is kept.
    for (size_t i = 0; i < skills.size() && i < nodes.size(); ++i)
        skills[i]->UpdateDescription(nodes[i]);
}

Skill* SkillManager::GetSkill(const std::string& id) const
{
    for (const auto& skill : skills)
        if (skill->Id() == id)
            return skill.get();
    return nullptr;
}

bool SkillManager::MatchRequiredSkills(const std::vector<Props::SkillReq>& requirements, bool matchAll) const
{
    // Needed for the "one of" case, where met > 0 would be false for an empty list.
    if (requirements.empty())
        return true;
    size_t met = 0;
    for (const Props::SkillReq& req : requirements)
    {
        const Skill* skill = GetSkill(req.id);
        // An unknown id counts as not met. With two of three met, matchAll gives false and the
        // other mode true.
        if (skill && skill->upgradeLevel >= req.minRank)
            ++met;
    }
    return matchAll ? met == requirements.size() : met > 0;
}

void SkillManager::EquipSkill(int index)
{
    if (index < 0 || size_t(index) >= skills.size())
    {
        LogError("No skill at index " + std::to_string(index));
        return;
    }
    // Stored before the event is raised, so that CurrentSkill, here and in the handlers, gives the
    // new skill.
    currentSkillIndex = index;
    if (!skillEquipped.Empty())
        if (Skill* skill = CurrentSkill())
            skillEquipped.Raise(*skill);
}

Skill* SkillManager::CurrentSkill() const
{
    return EntryAt(skills, currentSkillIndex);
}

bool SkillManager::Viewed() const
{
    return AllViewed(skills);
}

void SkillManager::WriteToXml(SaveWriter& writer)
{
    WriteEntries(writer, GetWritableType(), skills, keptSave, KEY_CURRENT, currentSkillIndex);
}

void SkillManager::ReadFromXml(SaveReader& reader)
{
    currentSkillIndex = ReadIndex(reader, KEY_CURRENT, skills.size(), "skill");
    ReadEntries(reader, GetWritableType(), "Skill", skills, keptSave);
}

} // namespace qg
