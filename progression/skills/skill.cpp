/*
 * Keeps one skill's progress and answers questions about it from its own fields, its row of the
 * skill table and the owning SkillManager. Init must run before Id is used, because the id is put
 * together from the category and type read there. Equipping, rank names and requirement checks go
 * through the owner, which knows the other skills. Saving and loading share one attribute table,
 * so both use the same keys.
 */
#include "progression/skills/skill.h"

#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/saved_attributes.h"
#include "engine/core/log.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/skills/skill_manager.h"

#include <algorithm>
#include <cmath>

namespace qg
{

Skill::Skill(int index, SkillManager& owner) : index(index), owner(owner) {}

void Skill::Init(const XpathHelper& node)
{
    category = node.GetAttribute("category");
    type = node.GetAttribute("type");
    UpdateDescription(node);
    doesCostManaOverTime = Row().doesCostManaOverTime;
    manaCost = Row().manaCost;
    // Only the starting value; a save read later replaces it.
    discovered = Row().discovered;
}

void Skill::UpdateDescription(const XpathHelper& node)
{
    name = node.GetLang("name");
    description = node.GetLang("description");
    upgradeDescription = node.GetLang("upgrade");
}

void Skill::Discover(bool learn)
{
    discovered = true;
    // Without learn the rank is left alone, so a skill can be discovered and still not Learned.
    if (learn)
        upgradeLevel = 1;
    newItem = true;
}

void Skill::Buy()
{
    // Nothing is paid or checked here; Price and RequirementsMet are the caller's concern.
    upgradeLevel = 1;
    if (AchievementManager* achievements = owner.Achievements())
        achievements->Unlocked_Skill();
}

void Skill::Equip()
{
    owner.EquipSkill(index);
}

int Skill::Price() const
{
    const std::vector<int>& prices = Row().price;
    // The current rank picks the price of the next one: with prices {100, 200}, rank 0 gives 100,
    // rank 1 gives 200 and rank 2 gives 0.
    return upgradeLevel >= 0 && size_t(upgradeLevel) < prices.size() ? prices[size_t(upgradeLevel)] : 0;
}

std::string Skill::Rank() const
{
    const std::vector<std::string>& ranks = owner.Ranks();
    return upgradeLevel >= 0 && size_t(upgradeLevel) < ranks.size() ? ranks[size_t(upgradeLevel)]
                                                                    : std::string();
}

Color Skill::SkillColor() const
{
    if (!Learned())
        return Color(0.6f, 0.6f, 0.6f);
    if (category == "fire")
        return Props::COLOR_EMBLEM_FIRE;
    if (category == "ice")
        return Props::COLOR_EMBLEM_ICE;
    if (category == "vampire")
        return Props::COLOR_EMBLEM_VAMPIRE;
    return Color(1.0f, 0.0f, 1.0f);
}

bool Skill::RequirementsMet() const
{
    return owner.MatchRequiredSkills(Row().reqSkills, Row().matchAll);
}

bool Skill::UpgradeAvailable(const PlayerStats& stats) const
{
    // Rank 0 fails here, as the first rank comes from Buy or Discover. Requirements and gold are
    // not looked at.
    return upgradeLevel > 0 && stats.skillPoints > 0 && upgradeLevel < MaxUpgradeLevel();
}

std::string Skill::Requirements() const
{
    std::string text;
    for (const Props::SkillReq& req : Row().reqSkills)
    {
        if (!text.empty())
            text += Row().matchAll ? " -AND- " : " -OR- ";
        const Skill* required = owner.GetSkill(req.id);
        // Clamping keeps the index inside SKILL_RANKS: with three ranks, a minRank of 5 reads
        // entry 2. An unknown skill is shown by its raw id.
        const size_t rank = size_t(std::clamp(req.minRank, 0, int(Props::SKILL_RANKS.size()) - 1));
        text += (required ? required->name : req.id) + " " + Props::SKILL_RANKS[rank];
    }
    return text;
}

float Skill::ManaCost() const
{
    if (!doesCostManaOverTime)
        return manaCost;
    // The saving grows evenly with rank: a cost of 0.2 with a largest saving of 0.5 at rank 2 of 4
    // is 0.2 - 0.2 * 0.5 * 2 / 4 = 0.15.
    return manaCost - manaCost * Props::SPELL_MAX_MANA_SAVINGS_THROUGH_UPGRADE * float(upgradeLevel) /
                          float(MaxUpgradeLevel());
}

int Skill::CastTimesPerFullMana() const
{
    // Full mana counts as 1, so a cost of 0.3 gives 3.33, rounded to 3. The base cost is used,
    // without the savings by rank.
    return manaCost > 0.0f ? int(std::lround(1.0f / manaCost)) : 0;
}

const SavedAttributes<Skill>& Skill::savedAttributes()
{
    // Built on the first call and shared by all skills, which is why the functions take the skill
    // as a parameter.
    static const SavedAttributes<Skill> table = {
        saved::Identity<Skill>(
            KEY_ID, [](const Skill& s) { return s.Id(); },
            [](const Skill& s, const std::string&)
            { return "Can't match skill Id " + s.Id() + ". Wrong order?"; }),
        saved::Clamped<Skill>(
            KEY_UPGRADELEVEL, &Skill::upgradeLevel, [](const Skill& s) { return s.MaxUpgradeLevel(); },
            [](const Skill& s, int read)
            {
                return "Skill " + s.Id() + ": rank " + std::to_string(read) + " is outside 0 to " +
                       std::to_string(s.MaxUpgradeLevel());
            }),
        saved::Value(KEY_DISCOVERED, &Skill::discovered),
        saved::Value(KEY_EXECUTED, &Skill::executed),
        saved::Value(KEY_NEWITEM, &Skill::newItem),
    };
    return table;
}

void Skill::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    writer.WriteEndElement();
}

void Skill::ReadFromXml(SaveReader& reader)
{
    savedAttributes().ReadWhole(*this, reader);
    reader.Skip();
}

} // namespace qg
