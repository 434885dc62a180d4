/*
 * Drives a scrolling list with simulated touches, frame by frame, and checks where the content
 * comes to rest. A drag moves the view and its clip window in opposite directions, the release
 * leaves momentum, and a spring brings content back that was pulled past an end. The scroll bar is
 * tied in both ways: it follows the view and also moves it. The last test measures the spring
 * alone against its exponential curve.
 */
#include "engine/ui/widgets/ui_drag_panel_contents.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/widgets/ui_scroll_bar.h"
#include "engine/ui/widgets/ui_spring_panel.h"
#include "ui_fixture.h"

#include <cmath>

namespace qg::test
{
namespace
{

// A window 100 units tall over ten rows of 40 with gaps of 5: the content
// runs from y 50 down to -395.
class UiScroll : public UiFixture
{
protected:
    // The first row is centred at 30 and the last at 30 - 405 = -375, each 40 tall, which makes
    // 445 units of content in a window from 50 to -50. The view can therefore scroll from y 0 to
    // 445 - 100 = 345, the end position the tests expect.
    UiScroll()
    {
        GameObject* o = Add("Scroll", {0, 0, 0});
        panel = o->AddComponent<UiPanel>();
        panel->clipping = UiClipping::SoftClip;
        panel->clipRange = {0, 0, 200, 100};
        panel->clipSoftness = {0, 0};
        view = o->AddComponent<UiDraggablePanel>();
        view->onDragFinished = [this] { ++dragsFinished; };
        for (int i = 0; i < 10; ++i)
        {
            UiSprite* row = AddSprite("Row", {0, 30.0f - 45.0f * float(i), 0}, {200, 40}, o, true);
            row->GetGameObject()->AddComponent<UiDragPanelContents>();
        }
        Frame();
    }
    float Y() const { return view->GetTransform()->LocalPosition().y; }
    // Frames until the view rests; the number of frames it took.
    int Settle(int limit = 300)
    {
        float last = Y();
        for (int i = 1; i <= limit; ++i)
        {
            Frame();
            // Standing still for a frame is not enough: momentum must be exactly zero and no
            // spring may be running, or the view could still move later. The spring component may
            // be absent or merely disabled.
            if (std::abs(Y() - last) < 1e-5f && glm::length(view->currentMomentum) == 0.0f &&
                !(view->GetComponent<UiSpringPanel>() && view->GetComponent<UiSpringPanel>()->Enabled()))
                return i;
            last = Y();
        }
        // A view that never rests gives the limit, which a caller can tell from a real rest by a
        // tighter bound.
        return limit;
    }

    UiPanel* panel = nullptr;
    UiDraggablePanel* view = nullptr;
    int dragsFinished = 0;
};

TEST_F(UiScroll, RowsDragTheViewWhichCoastsAndComesToRest)
{
    Vec2 lo, hi;
    view->ContentBounds(lo, hi);
    EXPECT_NEAR(hi.y, 50.0f, 1e-3f);
    EXPECT_NEAR(lo.y, -395.0f, 1e-3f);

    // Up by 100 units in five frames: the content follows the finger exactly.
    Queue(InputEvent::TouchDown(1, Screen(0, 0)));
    Frame();
    for (int i = 1; i <= 5; ++i)
    {
        Queue(InputEvent::TouchMove(1, Screen(0, 20.0f * float(i))));
        Frame();
    }
    EXPECT_NEAR(Y(), 100.0f, 1e-3f);
    // The clip window stays on the screen while the content moves.
    EXPECT_NEAR(panel->clipRange.y, -100.0f, 1e-3f);
    // Released where the last move ended, so any travel beyond 100 comes from momentum alone.
    Queue(InputEvent::TouchUp(1, Screen(0, 100)));
    Frame();
    EXPECT_EQ(dragsFinished, 1);
    EXPECT_GT(glm::length(view->currentMomentum), 0.0f);
    int frames = Settle();
    EXPECT_LT(frames, 120) << "the momentum dies down";
    EXPECT_GT(Y(), 110.0f) << "it coasts on after the release";
    EXPECT_LE(Y(), 345.0f + 1e-3f) << "never beyond the end of the content";
    // A zero offset means that the content needs no correction to fill the window.
    EXPECT_EQ(view->ConstrainOffset(), Vec3(0.0f));
    EXPECT_FLOAT_EQ(view->GetTransform()->LocalPosition().x, 0.0f) << "only along its axis";
}

TEST_F(UiScroll, ContentPulledPastItsEndSpringsBackEvenWhilePaused)
{
    // With game time stopped, the coasting and the spring can only advance on unscaled time.
    Time::SetTimeScale(0.0f);
    Swipe(1, Screen(0, 0), Screen(0, -60), 3);
    EXPECT_EQ(dragsFinished, 1);
    // Out by the pull and a little coasting.
    EXPECT_GE(view->ConstrainOffset().y, 60.0f);
    EXPECT_LT(view->ConstrainOffset().y, 70.0f);
    Settle();
    EXPECT_NEAR(Y(), 0.0f, UiSpringPanel::DONE_DISTANCE);
    EXPECT_NEAR(panel->clipRange.y, 0.0f, UiSpringPanel::DONE_DISTANCE);

    // The same at the bottom end, flung hard.
    Swipe(1, Screen(0, 0), Screen(0, 150), 2);
    Swipe(1, Screen(0, 0), Screen(0, 150), 2);
    Swipe(1, Screen(0, 0), Screen(0, 150), 2);
    Settle();
    EXPECT_NEAR(Y(), 345.0f, 0.02f);
}

TEST_F(UiScroll, ASecondFingerNeverTakesOverTheDrag)
{
    Queue(InputEvent::TouchDown(1, Screen(0, 30)));
    Frame();
    // The second finger lands on the second row, centred at 30 - 45 = -15, which can drag the same
    // view; its move of 55 units must not count.
    Queue(InputEvent::TouchDown(2, Screen(0, -15)));
    Frame();
    Queue(InputEvent::TouchMove(2, Screen(0, 40)));
    Frame();
    EXPECT_NEAR(Y(), 0.0f, 1e-4f);
    Queue(InputEvent::TouchUp(2, Screen(0, 40)));
    Frame();
    EXPECT_TRUE(view->IsDragging());
    EXPECT_EQ(dragsFinished, 0);
    // The first finger went down at 30, so moving to 50 scrolls by 20, untouched by what the other
    // finger did.
    Queue(InputEvent::TouchMove(1, Screen(0, 50)));
    Frame();
    EXPECT_NEAR(Y(), 20.0f, 1e-4f);
    Queue(InputEvent::TouchUp(1, Screen(0, 50)));
    Frame();
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(dragsFinished, 1);
}

TEST_F(UiScroll, ResetAndScrollByStep)
{
    // Moves the view and its clip window together, so the reset has to bring both back to zero.
    view->MoveRelative({0, 120, 0});
    view->ResetPosition();
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(panel->clipRange.y, 0.0f);
    view->Scroll(-1.0f); // down the list
    Settle();
    EXPECT_GT(Y(), 0.0f);
}

TEST_F(UiScroll, TheScrollBarShowsThePositionAndMovesTheContent)
{
    // At x 120 the bar lies outside the window, which ends at x 100, so touches on it do not reach
    // the rows.
    GameObject* barObject = Add("Bar", {120, 0, 0});
    auto* bar = barObject->AddComponent<UiScrollBar>();
    UiSprite* track = AddSprite("Track", {0, 0, 0}, {10, 100}, barObject);
    UiSprite* thumb = AddSprite("Thumb", {0, 0, -1}, {10, 10}, barObject);
    UiBoxCollider* c = barObject->AddComponent<UiBoxCollider>();
    c->size = {10, 100, 0};
    bar->background.Reset(track);
    bar->foreground.Reset(thumb);
    view->verticalScrollBar.Reset(bar);
    // The bar is attached after the fixture has already run a frame, so Start is called by hand to
    // bring it up to date without waiting for another.
    view->Start();
    EXPECT_NEAR(bar->BarSize(), 100.0f / 445.0f, 1e-4f);
    EXPECT_NEAR(bar->Value(), 0.0f, 1e-5f);
    // The thumb covers the visible share of the track: 100 * 100 / 445, about 22.5 units.
    EXPECT_NEAR(thumb->GetTransform()->LocalScale().y, 100.0f * 100.0f / 445.0f, 1e-3f);
    EXPECT_NEAR(thumb->GetTransform()->LocalPosition().y, 50.0f, 1e-3f) << "at the top";

    // Half of the scroll range, 345 / 2, has to read as 0.5.
    view->MoveRelative({0, 172.5f, 0});
    Frame();
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);

    // Pressing the bottom of the bar scrolls to the end; letting go ends the drag.
    Swipe(1, Screen(120, -49), Screen(120, -49), 0);
    // One unit above the bottom edge already counts as the full value, so the view reaches its
    // very end.
    EXPECT_NEAR(Y(), 345.0f, 1e-2f);
    EXPECT_EQ(dragsFinished, 1);
    // The thumb is placed by its top edge: 50 - (100 - 22.5) is about -27.5, which puts its lower
    // edge at -50, the end of the track.
    EXPECT_NEAR(thumb->GetTransform()->LocalPosition().y, 50.0f - (100.0f - 100.0f * 100.0f / 445.0f), 1e-3f);
}

TEST(UiSpring, ClosesOnItsTargetAtTheRateOfItsStrength)
{
    Time::Reset();
    World world;
    GameObject* o = world.CreateObject("Sheet");
    int finished = 0;
    struct Case
    {
        float strength;
        int frames; // to come within 0.01 of 100 units at 30 frames a second
    };
    // The distance left after t seconds is 100 * exp(-strength * t). Reaching 0.01 takes ln(10000)
    // / strength seconds: 35 frames for strength 8 and 22 for 13, rounded up.
    for (Case c : {Case{8.0f, int(std::ceil(std::log(100.0f / 0.01f) / 8.0f * 30.0f))},
                   Case{13.0f, int(std::ceil(std::log(100.0f / 0.01f) / 13.0f * 30.0f))}})
    {
        o->GetTransform().SetLocalPosition({0, 0, 0});
        auto* spring = UiSpringPanel::Begin(*o, {0, 100, 0}, c.strength);
        spring->onFinished = [&] { ++finished; };
        world.Step(1.0f / 30.0f); // every frame moves, the first too
        int frames = 1;
        float half = 0.0f;
        // The bound of 200 keeps a spring that never finishes from hanging the test.
        while (spring->Enabled() && frames < 200)
        {
            world.Step(1.0f / 30.0f);
            ++frames;
            // Sampled at frame 16, before either spring is done: about 1.4 units are left at
            // strength 8 and 0.1 at 13.
            if (frames == 16)
                half = 100.0f - o->GetTransform().LocalPosition().y;
        }
        EXPECT_NEAR(half, 100.0f * std::exp(-c.strength * 16.0f / 30.0f), 0.01f) << c.strength;
        EXPECT_NEAR(frames, c.frames, 1) << c.strength;
        // Exact equality holds only because the spring sets the target itself when it finishes,
        // instead of stopping 0.01 short.
        EXPECT_EQ(o->GetTransform().LocalPosition(), Vec3(0, 100, 0));
    }
    EXPECT_EQ(finished, 2);
}

} // namespace
} // namespace qg::test
