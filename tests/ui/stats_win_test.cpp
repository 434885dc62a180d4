/*
 * Checks the stats window in two steps: the number format on its own, then a whole window filled
 * from a stat summary and the game's settings file. The window finds its labels by object name, so
 * the test builds rows with matching names and leaves one out to see it logged.
 */
#include "test_paths.h"
#include "core/records/stat_summary.h"
#include "core/data/xpath_helper.h"
#include "engine/ui/widgets/ui_label.h"
#include "ui/stats_win.h"
#include "ui_test_fixture.h"

#include <fstream>
#include <sstream>

namespace qg::test
{
namespace
{

TEST(StatsWinFormat, OneDecimalOnlyWithAFraction)
{
    // Rounding comes before the choice of format: 9.9996 rounds to 10.0 and so prints as "10".
    // 12.25 is exact in binary, so it shows that a half rounds up. Thousands are grouped only when
    // a decimal is shown: "1,234.6" but "1500".
    const std::pair<float, const char*> cases[] = {
        {0.125f * 100.0f, "12.5"}, {40.0f, "40"},      {12.3456f, "12.3"},   {12.25f, "12.3"},
        {1234.56f, "1,234.6"},     {1500.0f, "1500"},  {-7.5f, "-7.5"},      {0.0f, "0"},
        {9.9996f, "10"},           {123456.5f, "123,456.5"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(StatsWin::FormatValue(value), text) << value;
}

using StatsWinTest = ScreenFixture;

TEST_F(StatsWinTest, RowsFromTheGameDataAndMissingRowsLogged)
{
    std::ifstream in(std::string(QG_SOURCE_DATA) + "/gamesettings.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    XpathHelper xpath = XpathHelper::FromText(text.str(), "gamesettings");

    GameObject* o = world.CreateObject("StatsWin", &root->GetGameObject()->GetTransform());
    auto* window = o->AddComponent<StatsWin>();
    // Every row but "Crit", each of its labels in a row object.
    for (const char* row : {"Damage", "Dodge", "Health", "OrbHealth", "Speed", "DamageReflect", "GoldDrop"})
    {
        GameObject* r = world.CreateObject(row, &o->GetTransform());
        UiLabel::Add(r->GetTransform(), "", 10)->GetGameObject()->SetName(std::string(row) + "Label");
        UiLabel::Add(r->GetTransform(), "", 10)->GetGameObject()->SetName(std::string(row) + "Value");
    }
    StatSummary s;
    s.damage = 40.0f;
    // A factor is shown as its percentage above 1: (1.125 - 1) * 100 = 12.5, and a factor of 1
    // gives 0.
    s.speedFactor = 1.125f;
    s.goldDropFactor = 1.0f;
    window->Show(s, xpath);

    auto labelOf = [&](const std::string& name)
    {
        for (UiLabel* l : o->GetComponentsInChildren<UiLabel>())
            if (l->GetGameObject()->Name() == name)
                return l->Text();
        // A missing label gives a text that matches none of the checks below, so they fail instead
        // of reading a null label.
        return std::string("<none>");
    };
    EXPECT_EQ(labelOf("DamageLabel"), "Damage");
    EXPECT_EQ(labelOf("DamageValue"), "40");
    EXPECT_NE(labelOf("SpeedValue").find("12.5"), std::string::npos);
    EXPECT_NE(labelOf("GoldDropValue").find("0"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Crit not found"));
    // Exactly one error: a second row not found would fail here.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

} // namespace
} // namespace qg::test
