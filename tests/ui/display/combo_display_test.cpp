#include "engine/core/time.h"
#include "engine/ui/widgets/ui_label.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/display/combo_display.h"
#include "ui/ingame_gui.h"
#include "units/combat/damage_calculator.h"

namespace qg::test
{
namespace
{

// The combo display as the level scene lays it out: two labels and their
// shadows in a holder, and the two decorations at their homes.
class ComboDisplayTest : public ScreenFixture
{
protected:
    ComboDisplayTest()
    {
        GameObject* o = Add("Combo", Vec3(0.0f));
        display = o->AddComponent<ComboDisplay>();
        GameObject* labels = Add("Labels", Vec3(0.0f), Vec3(1.0f), o);
        display->labelContainer.Reset(labels);
        display->numberLabel.Reset(Label("Number", labels));
        display->numberLabelBG.Reset(Label("NumberBG", labels));
        display->descriptionLabel.Reset(Label("Description", labels));
        display->descriptionLabelBG.Reset(Label("DescriptionBG", labels));
        display->decalUpper.Reset(AddSprite("Upper", {0, 22, 1}, {90, 6}, o));
        display->decalLower.Reset(AddSprite("Lower", {0, -24, 1}, {90, 6}, o));
        gui = o->AddComponent<IngameGui>();
        gui->comboDisplay.Reset(display);
        gui->critText = "Critical!";
        Frame(); // the first frame takes the homes and hides everything
    }

    UiLabel* Label(const char* name, GameObject* parent)
    {
        return Add(name, Vec3(0.0f), Vec3(12.0f), parent)->AddComponent<UiLabel>();
    }
    float UpperX() const { return display->decalUpper->GetTransform()->LocalPosition().x; }
    float LowerX() const { return display->decalLower->GetTransform()->LocalPosition().x; }
    std::string Description() const
    {
        UiLabel* d = display->descriptionLabel.Get();
        return d->GetGameObject()->ActiveSelf() ? d->Text() : "(none)";
    }
    void Run(float seconds)
    {
        for (int f = 0; f < int(std::lround(seconds * 30.0f)); ++f)
            Frame();
    }
    void Crit()
    {
        DamageReport report;
        report.wasCrit = true;
        gui->showDamageReportTexts(nullptr, nullptr, report);
    }

    ComboDisplay* display = nullptr;
    IngameGui* gui = nullptr;
};

TEST_F(ComboDisplayTest, CountAndTextOfEachHit)
{
    EXPECT_EQ(display->numberLabel->Alpha(), 0.0f) << "starts invisible";
    struct Hit
    {
        int count;
        int rage;
        const char* rageText;
        bool crit;
        const char* shown;
    };
    // A crit text stands for one hit, even in a rage state; the next hit
    // shows the rage text again, or nothing outside one.
    for (Hit h : {Hit{1, 0, "", false, "(none)"}, Hit{2, 0, "", true, "Critical!"},
                  Hit{3, 1, "Rage", false, "Rage"}, Hit{4, 1, "Rage", true, "Critical!"},
                  Hit{5, 1, "Berserk", false, "Berserk"}, Hit{6, 0, "", false, "(none)"}})
    {
        if (h.crit)
            Crit();
        gui->ShowComboCounter(h.count, h.rage, h.rageText, 4.0f);
        EXPECT_EQ(display->numberLabel->Text(), std::to_string(h.count) + "x");
        EXPECT_EQ(display->numberLabelBG->Text(), std::to_string(h.count) + "x");
        EXPECT_EQ(Description(), h.shown) << h.count;
        EXPECT_EQ(display->numberLabel->Alpha(), 1.0f);
    }
    display->Show(0, false, "", 4.0f); // no counted hit: nothing changes
    EXPECT_EQ(display->numberLabel->Text(), "6x");
}

TEST_F(ComboDisplayTest, ACritWithoutComboWaitsForTheNextHit)
{
    Crit();
    Run(2.0f);
    gui->ShowComboCounter(1, 0, "", 4.0f);
    EXPECT_EQ(Description(), "Critical!");
}

TEST_F(ComboDisplayTest, AHitPopsTheLabelsAndPutsTheDecorationsBack)
{
    gui->ShowComboCounter(1, 0, "", 4.0f);
    Run(0.2f); // halfway through the pop: the labels at their largest
    EXPECT_NEAR(display->labelContainer->GetTransform().LocalScale().x, 1.2f, 0.01f);
    Run(0.3f);
    EXPECT_FALSE(display->TweenIn());
    EXPECT_NEAR(display->labelContainer->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(display->labelContainer->GetTransform().LocalScale().z, 1.0f);
}

// Over one combo window each decoration drifts 20 units from its home.
TEST_F(ComboDisplayTest, DecorationsDriftByTheComboWindow)
{
    for (float window : {4.0f, 7.0f})
    {
        gui->ShowComboCounter(1, 0, "", window);
        Run(0.5f); // the pop is over
        float upper = UpperX(), lower = LowerX();
        Run(1.0f);
        EXPECT_NEAR(upper - UpperX(), 20.0f / window, 0.01f) << window;
        EXPECT_NEAR(LowerX() - lower, 20.0f / window, 0.01f) << window;
    }
    // A window of 0: no drift, and no division by zero.
    gui->ShowComboCounter(2, 0, "", 0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(UpperX(), 0.0f);
    EXPECT_FLOAT_EQ(LowerX(), 0.0f);
}

TEST_F(ComboDisplayTest, EndOfTheComboFadesOutOnce)
{
    gui->ShowComboCounter(3, 0, "", 4.0f);
    Run(0.1f);
    gui->HideComboCounter(); // during the pop: the fade starts at once from alpha 1
    EXPECT_FALSE(display->TweenIn());
    Run(0.2f);
    float half = display->numberLabel->Alpha();
    EXPECT_NEAR(half, 0.5f, 0.1f);
    gui->HideComboCounter(); // a second hide changes nothing
    Run(0.3f);
    EXPECT_TRUE(display->IsOut());
    EXPECT_EQ(display->numberLabel->Alpha(), 0.0f);
    EXPECT_EQ(display->decalUpper->Alpha(), 0.0f);
    float upper = UpperX();
    Run(1.0f);
    EXPECT_EQ(UpperX(), upper) << "out: the decorations stay where the fade left them";
}

TEST_F(ComboDisplayTest, StandsStillWhileThePauseLasts)
{
    gui->ShowComboCounter(1, 0, "", 4.0f);
    Run(0.5f);
    float upper = UpperX();
    Time::SetTimeScale(0.0f);
    Run(1.0f);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(UpperX(), upper);
}

} // namespace
} // namespace qg::test
