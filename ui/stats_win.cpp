/*
 * Fills the window of the hero's combat values. Show() loads the hero's template, takes a
 * StatSummary from its Player part and hands it to the second Show, which scales the values to
 * percentages where needed and calls fillText for each row. fillText pairs two labels found by
 * name with two localized texts, and FormatValue turns the number into display text. The rows are
 * looked up relative to the "statsWin" node, so the navigator must stand there before the first
 * row.
 */
#include "ui/stats_win.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/stat_summary.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "ui/button_handler.h"
#include "units/hero/player.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace qg
{

namespace
{
// Depth first: a child is tested before its own subtree, and t itself is not tested. An object
// with the right name but no label does not end the search. Null when nothing matches.
UiLabel* findLabel(Transform& t, const std::string& name)
{
    for (Transform* child : t.Children())
    {
        if (child->GetGameObject()->Name() == name)
            if (UiLabel* label = child->GetGameObject()->GetComponent<UiLabel>())
                return label;
        if (UiLabel* label = findLabel(*child, name))
            return label;
    }
    return nullptr;
}

// "-1234567" -> "-1,234,567".
std::string groupThousands(const std::string& digits)
{
    // The sign is kept out of the grouping; otherwise "-123" would become "-,123".
    size_t start = !digits.empty() && digits[0] == '-' ? 1 : 0;
    std::string out = digits.substr(0, start);
    for (size_t i = start; i < digits.size(); ++i)
    {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one before
        // 2 (six left) and one before 5 (three left).
        if (i > start && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}
} // namespace

std::string StatsWin::FormatValue(float value)
{
    // Takes out float noise before the test for a fraction: a factor of 1.1f gives about 10.000002
    // percent, which becomes 10 and prints as "10", not "10.0".
    double rounded = std::nearbyint(double(value) * 1000.0) / 1000.0;
    char text[64];
    if (rounded != std::floor(rounded))
    {
        // One decimal, a half rounding away from zero.
        std::snprintf(text, sizeof text, "%.1f", std::round(rounded * 10.0) / 10.0);
        std::string s(text);
        size_t dot = s.find('.');
        // Only the part before the dot is grouped: 1234.25 rounds to 1234.3 and gives "1,234.3".
        return groupThousands(s.substr(0, dot)) + s.substr(dot);
    }
    std::snprintf(text, sizeof text, "%.0f", rounded);
    return text;
}

void StatsWin::Show()
{
    XpathHelper* xpath = ScopeOf(*this).Get<XpathHelper>();
    if (!xpath)
        return;
    std::shared_ptr<Template> hero = Template::Load(HERO_TEMPLATE);
    Player* player = hero ? hero->GetComponent<Player>() : nullptr;
    if (!player)
    {
        LogError(std::string("No hero part at ") + HERO_TEMPLATE);
        return;
    }
    player->collectComponents();
    Show(player->CreateStatSummary(false), *xpath);
}

void StatsWin::Show(const StatSummary& s, XpathHelper& xpath)
{
    // The helper may stand anywhere from earlier use, so it goes back to the start first.
    xpath.Reset();
    xpath.GoToNext({"statsWin"});
    // Factors around 1 are shown as a change, so a speedFactor of 0.9 gives -10; chances and
    // shares are only scaled, so 0.25 gives 25.
    const std::pair<const char*, float> rows[] = {
        {"Damage", s.damage},
        {"Crit", s.critChance * 100.0f},
        {"Dodge", s.dodgeChance * 100.0f},
        {"Health", s.health},
        {"OrbHealth", s.orbHealthFactor * 100.0f},
        {"Speed", (s.speedFactor - 1.0f) * 100.0f},
        {"DamageReflect", s.damageReflectFactor * 100.0f},
        {"GoldDrop", (s.goldDropFactor - 1.0f) * 100.0f},
    };
    for (const auto& [name, value] : rows)
        fillText(xpath, name, value);
    if (backButton)
        if (UiLabel* label = backButton->GetGameObject()->GetComponentInChildren<UiLabel>(true))
            label->SetText(xpath.GetLang("backButton"));
}

// Sets both labels or neither: one missing label or text leaves the row as it was and logs its
// name.
void StatsWin::fillText(XpathHelper& xpath, const std::string& name, float value)
{
    Transform& self = *GetTransform();
    UiLabel* label = findLabel(self, name + "Label");
    UiLabel* valueLabel = findLabel(self, name + "Value");
    std::string lang = XpathHelper::Language();
    std::string base = "attribute[@type = '" + name + "']/";
    pugi::xml_node labelText, valueText;
    // pugixml throws on a malformed expression, for instance when a name holds a quote. The nodes
    // then stay empty and the check below reports the row.
    try
    {
        labelText = xpath.Nav().select_node((base + "label/text[@lang = '" + lang + "']").c_str()).node();
        valueText = xpath.Nav().select_node((base + "value/text[@lang = '" + lang + "']").c_str()).node();
    }
    catch (const pugi::xpath_exception&)
    {
    }
    if (!label || !valueLabel || !labelText || !valueText)
    {
        LogError(name + " not found");
        return;
    }
    label->SetText(labelText.text().get());
    valueLabel->SetText(XpathHelper::ReplaceText(valueText.text().get(), {FormatValue(value)}));
}

} // namespace qg
