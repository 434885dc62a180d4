#include "ui/button_control.h"
#include "ui/button_manager.h"
#include "ui_test_fixture.h"

namespace qg::test
{
namespace
{

// A grid of two columns, the left one three buttons tall and the right one
// two, with a highlight sprite under the manager.
class ButtonManagerTest : public ScreenFixture
{
protected:
    ButtonManagerTest()
    {
        GameObject* o = world.CreateObject("Buttons", &root->GetGameObject()->GetTransform());
        manager = o->AddComponent<ButtonManager>();
        manager->useController = true;
        GameObject* h = world.CreateObject("HiLite", &o->GetTransform());
        auto* hilite = h->AddComponent<UiSprite>();
        hilite->atlas = atlas;
        hilite->spriteName = "hilite";
        manager->buttonHiLite.Reset(hilite);
        for (int r = 0; r < 3; ++r)
            left.push_back(AddButton("Left", {-100.0f, 60.0f - 40.0f * float(r), 0.0f}, o));
        for (int r = 0; r < 2; ++r)
            right.push_back(AddButton("Right", {100.0f, 60.0f - 40.0f * float(r), 0.0f}, o));
        for (ButtonHandler* b : left)
            manager->buttonCol1.emplace_back(b);
        for (ButtonHandler* b : right)
            manager->buttonCol2.emplace_back(b);
        manager->currentButton.Reset(left[0]);
    }

    ButtonHandler* Current() const { return manager->currentButton.Get(); }
    void Move(float x, float y) { manager->MoveFocus({x, y}); }

    ButtonManager* manager = nullptr;
    std::vector<ButtonHandler*> left;
    std::vector<ButtonHandler*> right;
};

TEST_F(ButtonManagerTest, KeysMoveTheFocusAndSubmitPresses)
{
    int focusRaised = 0;
    for (ButtonHandler* b : left)
        b->OnFocus.Add([&] { ++focusRaised; });
    Frame();
    EXPECT_TRUE(manager->HasFocus());
    EXPECT_EQ(focusRaised, 1);
    EXPECT_EQ(manager->ButtonList().size(), 2u);

    Tap(Key::Down);
    EXPECT_EQ(Current(), left[1]);
    Tap(Key::Right);
    EXPECT_EQ(Current(), right[1]);
    Tap(Key::Up);
    EXPECT_EQ(Current(), right[0]);
    Tap(Key::Left);
    EXPECT_EQ(Current(), left[0]);
    EXPECT_EQ(manager->PreviousButton(), right[0]);

    int clicks = 0;
    left[0]->OnClickEvent = [&] { ++clicks; };
    Queue(InputEvent::KeyDown(Key::Return));
    Frame();
    Frame(); // held: no second press
    Queue(InputEvent::KeyUp(Key::Return));
    Frame();
    EXPECT_EQ(clicks, 1);

    // The highlight sits just in front of the focused button's face.
    Vec3 face = left[0]->Target()->GetTransform()->Position();
    Vec3 hilite = manager->buttonHiLite->GetTransform()->Position();
    EXPECT_NEAR(hilite.x, face.x, 1e-4f);
    EXPECT_NEAR(hilite.y, face.y, 1e-4f);
    EXPECT_LT(hilite.z, face.z);
}

TEST_F(ButtonManagerTest, OffWithoutControllerNavigation)
{
    manager->useController = false;
    Frame();
    EXPECT_FALSE(manager->Enabled());
    EXPECT_FALSE(manager->buttonHiLite->Enabled());
    Tap(Key::Down);
    EXPECT_EQ(Current(), left[0]);
    EXPECT_FALSE(manager->HasFocus());
}

TEST_F(ButtonManagerTest, NearestStepStopsAtTheEdgesAndSkipsUnselectable)
{
    Frame();
    Move(-1, 0);
    EXPECT_EQ(Current(), left[0]);
    Move(0, -1);
    EXPECT_EQ(Current(), left[0]);
    Move(0, 1);
    Move(0, 1);
    Move(0, 1);
    EXPECT_EQ(Current(), left[2]);

    // Right from the bottom row: the nearest button of the right column.
    Move(1, 0);
    EXPECT_EQ(Current(), right[1]);

    left[1]->SetEnable(false, true);
    left[1]->alwaysSelectable = false;
    manager->currentButton.Reset(left[0]);
    Move(0, 1);
    EXPECT_EQ(Current(), left[2]);
}

TEST_F(ButtonManagerTest, CyclingWrapsAndStopsAtUnselectableNeighbours)
{
    manager->cycleX = true;
    Frame();
    // From the last column back to column 0 at the same row.
    manager->currentButton.Reset(right[1]);
    Move(1, 0);
    EXPECT_EQ(Current(), left[1]);
    // Into a shorter column: its last row.
    manager->currentButton.Reset(left[2]);
    Move(-1, 0);
    EXPECT_EQ(Current(), right[1]);
    // Without cycleY the top row stays.
    manager->currentButton.Reset(left[0]);
    Move(0, -1);
    EXPECT_EQ(Current(), left[0]);

    // A neighbour that cannot take focus keeps the focus where it is.
    left[1]->SetEnable(false, true);
    left[1]->alwaysSelectable = false;
    Move(0, 1);
    EXPECT_EQ(Current(), left[0]);

    // With both wraps the search ends even when nothing can take focus.
    manager->cycleY = true;
    for (ButtonHandler* b : right)
    {
        b->SetEnable(false, true);
        b->alwaysSelectable = false;
    }
    left[2]->SetEnable(false, true);
    left[2]->alwaysSelectable = false;
    for (auto [x, y] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    {
        Move(float(x), float(y));
        EXPECT_EQ(Current(), left[0]);
    }
}

TEST_F(ButtonManagerTest, ValueControlTakesItsAxis)
{
    auto* control = left[0]->GetGameObject()->AddComponent<ButtonControl>();
    control->horizontalControl = true;
    float value = 0.0f;
    control->OnHorizontal.Add([&](float v) { value += v; });
    Frame();
    Move(1, 0);
    Move(1, 0);
    EXPECT_EQ(Current(), left[0]);
    EXPECT_EQ(value, 2.0f);
    Move(0, 1);
    EXPECT_EQ(Current(), left[1]);
}

TEST_F(ButtonManagerTest, LostFocusIsLogged)
{
    manager->currentButton.Reset(nullptr);
    Frame();
    manager->SetFocus(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Button Manager lost focus! No Button to HiLite!"));
    GameObject* stray = world.CreateObject("Stray", &root->GetGameObject()->GetTransform());
    manager->currentButton.Reset(stray->AddComponent<ButtonHandler>());
    Move(0, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cant find current Button in ButtonList!"));
    // The step starts from the top of column 0 and takes the button below the stray one.
    EXPECT_EQ(Current(), left[2]);
}

} // namespace
} // namespace qg::test
