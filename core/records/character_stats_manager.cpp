/*
 * Builds the attributes from the game data, turns their progress into combat and loot bonuses, and
 * saves them together with the experience. The bonuses are attribute shares times maxima from
 * Props, worked out on each call, so nothing has to be refreshed when points, prestige or weapon
 * change. The attributes keep a reference to this object and ask it for the prestige, taken from
 * the player stats, and the weapon points, taken from a hook.
 */
#include "core/records/character_stats_manager.h"

#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/saved_attributes.h"
#include "core/data/xpath_helper.h"
#include "engine/core/log.h"

namespace qg
{

CharacterStatsManager::CharacterStatsManager(SaveGame& saveGame, XpathHelper& xpath, PlayerStats& playerStats)
    : xpath(xpath), playerStats(playerStats), level(0)
{
    init();
    saveGame.AddToSaves(*this);
    // The event carries the number of levels gained, so a jump of three levels pays three times
    // the points. Loading uses SetExperience, which raises nothing, so a loaded level does not pay
    // again.
    level.levelUp.Add([this](int gained)
                      { this->playerStats.AddSkillpoints(gained * Props::SKILL_POINTS_PER_LEVEL); });
}

std::vector<XpathHelper> CharacterStatsManager::attributeNodes()
{
    // The reader is held by reference and may have been moved by others, so the search starts
    // afresh.
    xpath.Reset();
    xpath.GoToNext({"characterAttributes"});
    std::vector<XpathHelper> nodes = xpath.SelectChildren("attribute");
    const size_t wanted = Props::CHARACTER_ATTRIBUTES_PROPS.size();
    // A wrong count is logged and the list returned all the same; both callers therefore test its
    // size before indexing it.
    if (nodes.size() != wanted)
        LogError("characterAttributes holds " + std::to_string(nodes.size()) +
                 " attribute elements, expected " + std::to_string(wanted));
    return nodes;
}

void CharacterStatsManager::init()
{
    attributes.clear();
    std::vector<XpathHelper> nodes = attributeNodes();
    // One attribute per Props row, whatever the game data holds; a missing
    // element leaves the name empty.
    const XpathHelper none = XpathHelper::FromText("<none/>", "none");
    for (size_t i = 0; i < Props::CHARACTER_ATTRIBUTES_PROPS.size(); ++i)
    {
        // The index ties the attribute to its Props row and to the element at the same position,
        // so the order in the game data must match the table.
        auto attribute = std::make_unique<CharacterAttribute>(int(i), *this);
        attribute->Init(i < nodes.size() ? nodes[i] : none);
        attributes.push_back(std::move(attribute));
    }
}

void CharacterStatsManager::UpdateDescriptions()
{
    std::vector<XpathHelper> nodes = attributeNodes();
    // Ends with the shorter list; an attribute without an element keeps the name it has.
    for (size_t i = 0; i < attributes.size() && i < nodes.size(); ++i)
        attributes[i]->UpdateDescription(nodes[i]);
}

CharacterAttribute* CharacterStatsManager::GetAttribute(const std::string& id) const
{
    for (const auto& a : attributes)
        if (a->Id() == id)
            return a.get();
    return nullptr;
}

int CharacterStatsManager::Prestige() const
{
    return playerStats.prestige;
}

int CharacterStatsManager::WeaponBonus(const std::string& id) const
{
    // Until the owner sets the hook, weapons add nothing.
    if (!CurrentWeaponAttributes)
        return 0;
    int bonus = 0;
    for (const Props::WeaponAttrProps& p : CurrentWeaponAttributes())
        if (p.attribute_name == id)
            bonus = p.attribute_value;
    return bonus;
}

float CharacterStatsManager::progressOf(const std::string& id) const
{
    const CharacterAttribute* a = GetAttribute(id);
    // An unknown id counts as no progress, so its bonus is 0 rather than an error.
    return a ? a->Progress() : 0.0f;
}

float CharacterStatsManager::Damage() const
{
    return progressOf("damage") * Props::ATTRIBUTES_MAX_DAMAGE;
}

float CharacterStatsManager::CritChance() const
{
    // Each attribute carries half: shares of 0.4 for damage and 0.2 for speed give 0.3 of the
    // maximum. The shares have no upper bound, so the result can pass the maximum.
    return progressOf("damage") * Props::ATTRIBUTES_MAX_CRIT * 0.5f +
           progressOf("speed") * Props::ATTRIBUTES_MAX_CRIT * 0.5f;
}

float CharacterStatsManager::Health() const
{
    return progressOf("health") * Props::ATTRIBUTES_MAX_HEALTH;
}

float CharacterStatsManager::SpeedFactor() const
{
    return progressOf("speed") * Props::ATTRIBUTES_MAX_SPEED;
}

float CharacterStatsManager::GoldDropFactor() const
{
    return progressOf("greed") * Props::ATTRIBUTES_MAX_GOLD_DROP_CHANCE;
}

float CharacterStatsManager::ItemChance() const
{
    return progressOf("greed") * Props::ATTRIBUTES_MAX_ITEM_CHANCE;
}

StatSummary CharacterStatsManager::CreateStatsSummary() const
{
    StatSummary s;
    s.armor = Armor();
    s.damage = Damage();
    s.critChance = CritChance();
    s.health = Health();
    s.speedFactor = SpeedFactor();
    s.goldDropFactor = GoldDropFactor();
    s.itemChance = ItemChance();
    return s;
}

const SavedAttributes<CharacterStatsManager>& CharacterStatsManager::savedAttributes()
{
    using M = CharacterStatsManager;
    static const SavedAttributes<M> table = {
        saved::Custom<M>(
            KEY_EXPERIENCE, [](const M& m, SaveWriter& w, const char* n) { w.WriteAttribute(n, m.level.Experience()); },
            [](const M&, const SaveReader& r, const char* n) -> SavedAttributes<M>::Apply
            {
                // The manager is const here, so the checked value is handed back as a function
                // that stores it.
                int experience = r.RequireInt(n);
                if (experience < 0)
                {
                    LogWarning("Negative experience " + std::to_string(experience) + " in the save file read as 0");
                    experience = 0;
                }
                return [experience](M& m) { m.level.SetExperience(experience); };
            }),
    };
    return table;
}

void CharacterStatsManager::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    for (const auto& a : attributes)
        a->WriteToXml(writer);
    writer.WriteEndElement();
}

void CharacterStatsManager::ReadFromXml(SaveReader& reader)
{
    // These values are attributes of the start element, so they are read before ReadStartElement
    // moves past it.
    savedAttributes().Read(*this, reader);
    reader.ReadStartElement(GetWritableType());
    // Read in the order WriteToXml wrote them; an attribute that meets another element throws.
    for (const auto& a : attributes)
        a->ReadFromXml(reader);
    reader.ReadEndElement();
}

} // namespace qg
