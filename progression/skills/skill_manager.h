#pragma once

#include "core/data/props.h"
#include "core/records/writable.h"
#include "engine/core/event.h"
#include "progression/skills/skill.h"
#include "ui/viewable.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class AchievementManager;
class SaveGame;
class XpathHelper;

// The emblem skills of the game data, in its order, the rank names and the
// equipped skill.
class SkillManager : public Writable, public IViewable, public EmblemSkills
{
public:
    static constexpr const char* KEY_CURRENT = "currentSkill";

    using SkillEventDelegate = Event<Skill&>;

    SkillManager(SaveGame& saveGame, XpathHelper& xpath);
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    void InitSkills();
    // Re-reads the skills' localised texts; the rank names stay as read at
    // start-up.
    void UpdateDescriptions();
    Skill* GetSkill(const std::string& id) const;
    // True for no requirements; else all of them, or one, reached.
    bool MatchRequiredSkills(const std::vector<Props::SkillReq>& requirements, bool matchAll) const;
    // Raises skillEquipped with the new skill when anyone listens.
    void EquipSkill(int index);
    // None only when the game data lists no skill.
    Skill* CurrentSkill() const;
    const std::vector<std::unique_ptr<Skill>>& Skills() const { return skills; }
    EmblemSkill* GetEmblemSkill(const std::string& id) const override { return GetSkill(id); }
    EmblemSkill* CurrentEmblemSkill() const override { return CurrentSkill(); }
    HandlerId AddSkillEquipped(EquippedHandler handler) override
    {
        return skillEquipped.Add([handler = std::move(handler)](Skill& skill) { handler(skill); });
    }
    void RemoveSkillEquipped(HandlerId id) override { skillEquipped.Remove(id); }
    const std::vector<std::string>& Ranks() const { return ranks; }

    bool Viewed() const override;
    // The skills are viewed one by one.
    void View() override {}

    // The counters skills feed; none until set.
    AchievementManager* Achievements() const { return achievements; }
    void SetAchievementManager(AchievementManager* manager) { achievements = manager; }

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "SkillManager"; }

    SkillEventDelegate skillEquipped;
    int currentSkillIndex = 0;

private:
    std::vector<XpathHelper> skillNodes() const;

    XpathHelper& xpath;
    AchievementManager* achievements = nullptr;
    std::vector<std::string> ranks;
    std::vector<std::unique_ptr<Skill>> skills;
    // The saved list, kept while the game data lists none.
    std::string keptSave;
};

} // namespace qg
