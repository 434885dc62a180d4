#include "engine/ui/ui_root.h"
#include "tests/units/hero_fight_fixture.h"
#include "ui/button_handler.h"
#include "ui/ingame_gui.h"

#include <gtest/gtest.h>

#include <string>

namespace qg::test
{
namespace
{

using DisplayStrike = HeroFight;

// A finger tapping the display's attack button makes the hero strike the
// enemy ahead, as the attack key does.
TEST_F(DisplayStrike, ATapOnTheAttackButtonStrikes)
{
    Attackable* dummy = placeDummy(1.2f);
    Step(); // the dummy starts
    IngameGui* gui = Game::IngameGui();
    ASSERT_TRUE(gui && gui->actionButton1);
    ASSERT_TRUE(gui->InterfaceShown());
    ButtonHandler* attack = gui->actionButton1.Get();
    Vec2 at = UiRoot::Find(attack->GetTransform())->WorldToScreen(attack->GetTransform()->Position());
    std::string point = std::to_string(at.x) + " " + std::to_string(at.y);
    play("0 touch down 5 " + point + "\n2 touch up 5 " + point + "\n");

    float life = dummy->CurLife();
    std::string firstState;
    for (int f = 0; f < 20; ++f)
    {
        Step();
        if (firstState.empty() && comboState() != "stand")
            firstState = comboState();
    }
    EXPECT_EQ(firstState, "attack1");
    EXPECT_LT(dummy->CurLife(), life) << "the strike landed";
}

} // namespace
} // namespace qg::test
