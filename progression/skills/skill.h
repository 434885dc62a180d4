#pragma once

#include "core/data/props.h"
#include "core/records/writable.h"
#include "engine/core/color.h"
#include "ui/viewable.h"
#include "units/services/progression_services.h"

#include <string>

namespace qg
{

class PlayerStats;
class SkillManager;
class XpathHelper;

// The player's progress with one emblem skill: discovered, rank, news. Its
// numbers come from the skill's row of Props::SKILL_PROPS.
class Skill : public Writable, public IViewable, public EmblemSkill
{
public:
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_UPGRADELEVEL = "upgradeLevel";
    static constexpr const char* KEY_DISCOVERED = "discovered";
    static constexpr const char* KEY_EXECUTED = "executed";
    static constexpr const char* KEY_NEWITEM = "newItem";

    // The index is the row of the skill table.
    Skill(int index, SkillManager& owner);

    void Init(const XpathHelper& node);
    void UpdateDescription(const XpathHelper& node);

    // Known to the player and new; learning gives rank 1.
    void Discover(bool learn) override;
    // Rank 1, counted for the achievements.
    void Buy();
    void Upgrade() { upgradeLevel += 1; }
    void Equip();
    // Its in-level hint has been shown.
    void Execute() override { executed = true; }
    bool Executed() const override { return executed; }
    bool Discovered() const override { return discovered; }

    bool Viewed() const override { return !newItem; }
    void View() override { newItem = false; }

    // category + "_" + type, as "fire_strike".
    std::string Id() const override { return category + "_" + type; }
    int Index() const { return index; }
    bool Learned() const { return upgradeLevel > 0; }
    bool Unlocked() const { return Learned(); }
    const std::string& Category() const override { return category; }
    const std::string& Name() const override { return name; }
    int UpgradeLevel() const override { return upgradeLevel; }
    int RankInt() const { return upgradeLevel; }
    int MaxUpgradeLevel() const override { return Row().maxUpgradeLevel; }
    float UpgradeProgress() const { return float(upgradeLevel) / float(MaxUpgradeLevel()); }
    // The gold to the next rank; 0 at the highest.
    int Price() const;
    std::string Icon() const { return "skills_" + category + "_" + type; }
    std::string HUDIcon() const override { return "skill_" + category + "_" + type; }
    // The localised name of the current rank.
    std::string Rank() const;
    // The category's emblem colour once learned, grey before.
    Color SkillColor() const;
    bool RequirementsMet() const;
    // Learned, below the highest rank, and a skill point to spend.
    bool UpgradeAvailable(const PlayerStats& stats) const;
    // The required skills with their ranks, joined by " -AND- " or " -OR- ".
    std::string Requirements() const;
    float ManaCost() const override;
    bool DoesCostManaOverTime() const override { return doesCostManaOverTime; }
    int CastTimesPerFullMana() const override;
    const Props::SkillEffectProps& Row() const { return Props::SKILL_PROPS[size_t(index)]; }

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "Skill"; }

    std::string category;
    std::string type;
    std::string name;
    std::string description;
    std::string upgradeDescription;
    int upgradeLevel = 0;
    bool discovered = false;
    bool executed = false;
    bool newItem = false;
    bool doesCostManaOverTime = true;
    float manaCost = 0.01f;

private:
    static const SavedAttributes<Skill>& savedAttributes();
    int index;
    SkillManager& owner;
};

} // namespace qg
