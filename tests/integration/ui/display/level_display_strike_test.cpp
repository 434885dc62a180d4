#include "engine/render/components/camera.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_label.h"
#include "game/game.h"
#include "integration/units/hero_fight_fixture.h"
#include "ui/button_handler.h"
#include "ui/display/combo_display.h"
#include "ui/display/health_bar.h"
#include "ui/display/lifebar_manager.h"
#include "ui/ingame_gui.h"
#include "units/camera/gameplay_cam.h"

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

// A strike puts one floating life bar over the struck unit, and the hero's
// health bar shows the hero's life from the start.
TEST_F(DisplayStrike, AStrikeRaisesALifeBarOverTheUnit)
{
    Attackable* dummy = placeDummy(1.2f);
    Step();
    LifebarManager* bars = Game::LifebarManager();
    ASSERT_TRUE(bars);
    IngameGui* gui = Game::IngameGui();
    ASSERT_TRUE(gui && gui->playerHealthBar);
    ASSERT_TRUE(gui->playerHealthBar->CurTarget());
    EXPECT_EQ(gui->playerHealthBar->CurTarget()->GetGameObject(), hero->GetGameObject());
    EXPECT_TRUE(bars->lifebars.empty());
    play("0 key down J\n2 key up J\n");
    for (int f = 0; f < 20; ++f)
        Step();
    ASSERT_EQ(bars->lifebars.size(), 1u);
    LifebarItem& bar = *bars->lifebars[0];
    EXPECT_EQ(bar.Target(), dummy);
    EXPECT_EQ(bar.length, 30.0f) << "the dummy's life is far above 300";
    // The level's own camera places the bar over the dummy's head.
    Camera* eye = Camera::Main();
    ASSERT_TRUE(eye && Game::GameplayCam());
    EXPECT_EQ(eye, Game::GameplayCam()->Cam());
    const Vec3 centre = eye->ViewportToScreenPoint(Vec3(0.5f, 0.5f, 0.0f));
    const Vec3 screen = eye->WorldToScreenPoint(dummy->GetTransform()->Position());
    const float r = bar.aspectRatio;
    EXPECT_NEAR(bar.GetTransform()->LocalPosition().x, (screen.x - centre.x) * r, 1e-3f);
    EXPECT_NEAR(bar.GetTransform()->LocalPosition().y, (screen.y - centre.y) * r + r + bar.yOffset, 1e-3f);
    ASSERT_TRUE(gui->comboDisplay);
    EXPECT_EQ(gui->comboDisplay->numberLabel->Text(), "1x");
    EXPECT_FALSE(gui->comboDisplay->IsOut());
}

} // namespace
} // namespace qg::test
