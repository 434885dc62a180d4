/*
 * Drives the on-screen stick with queued touches and reads back its direction, its tip and its
 * notifications, then checks the helpers that fit the interface to a screen's shape. The stick
 * tests first build their objects, then repeat one pattern: queue a touch, run a frame, look at
 * the result. The screen tests set the static Screen info, call the helpers directly or through a
 * frame, and compare insets, root heights and positions.
 */
#include "core/helpers/custom_time.h"
#include "engine/platform/screen.h"
#include "engine/ui/base/ui_anchor.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/button_tweener.h"
#include "ui/controls/gui_reposition.h"
#include "ui/controls/gui_safe_space_fix.h"
#include "ui/controls/gui_scale.h"
#include "ui/controls/joystick.h"
#include "ui/controls/ui_circle_button.h"

namespace qg::test
{
namespace
{

// A stick whose touch area (120 units square) sits at (-100, -60) of a root
// 320 units tall: its radii of 0.3 and 0.1 world units are 48 and 16 units.
class StickTest : public ScreenFixture
{
protected:
    // Has to run first in each stick test, as the fixture's pointers are null until then. The ring
    // is a sibling of the touch area, not its child, so it does not move along when only the area
    // moves.
    void Build(bool detached)
    {
        GameObject* stickObject = Add("Stick", Vec3(0.0f));
        GameObject* area = Add("Area", {-100, -60, 0}, Vec3(1.0f), stickObject);
        area->AddComponent<UiBoxCollider>()->size = {120, 120, 0};
        GameObject* tip = Add("Tip", Vec3(0.0f), {30, 30, 1}, area);
        tipSprite = tip->AddComponent<UiSprite>();
        tipSprite->atlas = atlas;
        tipSprite->spriteName = "button";
        ring = Add("Ring", {-100, -60, 1}, {90, 90, 1}, stickObject)->AddComponent<UiSprite>();
        ring->atlas = atlas;
        ring->spriteName = "hilite";
        button = area->AddComponent<UICircleButton>();
        button->joystickTip.Reset(tip);
        button->detached = detached;
        // Records each notification from here on in order, so tests can check both how many came
        // and what they carried.
        button->OnPositionChanged = [this](Vec2 v) { notified.push_back(v); };
        if (detached)
            stick = stickObject->AddComponent<JoystickDetached>();
        else
            stick = stickObject->AddComponent<JoystickFixed>();
        stick->joystick.Reset(button);
        stick->joystickBG.Reset(ring);
        CustomTime::Instance();
        Frame();
        // The level display shows the stick when the display slides in.
        stick->Show();
        Frame();
    }
    // Root units from the stick's rest centre.
    static Vec2 At(Vec2 offset) { return Screen(-100.0f + offset.x, -60.0f + offset.y); }
    Vec2 TipOffset() const
    {
        // Measured from the area and not from the stick object, so the offset stays right when the
        // area itself is moved. The factor follows from the radii: 0.3 world units times 160 are
        // 48 root units.
        Vec3 p = tipSprite->GetTransform()->Position() - button->GetTransform()->Position();
        return Vec2(p.x, p.y) * 160.0f; // world to root units
    }

    UICircleButton* button = nullptr;
    Joystick* stick = nullptr;
    UiSprite* tipSprite = nullptr;
    UiSprite* ring = nullptr;
    std::vector<Vec2> notified;
};

TEST_F(StickTest, DeadZoneAndMaximumRadius)
{
    Build(false);
    struct Case
    {
        Vec2 drag;      // root units from the centre
        Vec2 direction; // expected
        float tipReach; // root units
    };
    // The dead radius of 16 silences the direction but not the tip: a drag of 10 gives (0, 0) with
    // the tip 10 out. Past it the direction has full length at once, as with 20 down. The tip
    // stops at 48, and (30, 40) is 50 long, so it is cut to 48 and points to (30/50, 40/50) =
    // (0.6, 0.8).
    for (const Case& c : {Case{{10, 0}, {0, 0}, 10}, Case{{0, -20}, {0, -1}, 20}, Case{{200, 0}, {1, 0}, 48},
                          Case{{30, 40}, {0.6f, 0.8f}, 48}, Case{{-3, 4}, {0, 0}, 5}})
    {
        Queue(InputEvent::TouchDown(1, At({0, 0})));
        Frame();
        EXPECT_EQ(button->CurPosition(), Vec2(0.0f));
        Queue(InputEvent::TouchMove(1, At(c.drag)));
        Frame();
        Vec2 d = stick->CurPosition();
        EXPECT_NEAR(d.x, c.direction.x, 1e-4f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(d.y, c.direction.y, 1e-4f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(glm::length(TipOffset()), c.tipReach, 0.05f) << c.drag.x << "," << c.drag.y;
        // The release must bring everything back to rest, since the next case presses again with
        // the same touch id.
        Queue(InputEvent::TouchUp(1, At(c.drag)));
        Frame();
        EXPECT_EQ(stick->CurPosition(), Vec2(0.0f));
        EXPECT_EQ(TipOffset(), Vec2(0.0f));
        EXPECT_EQ(button->DragId(), UICircleButton::NO_TOUCH);
    }
}

// With a dead radius of 0 the centre is no longer filtered out, and normalising a zero-length
// offset would divide 0 by 0. Dragging out to 20 and back puts the tip exactly there.
TEST_F(StickTest, NoDeadRadiusStillGivesNoDirectionOnTheCentre)
{
    Build(false);
    button->minDistance = 0.0f;
    Queue(InputEvent::TouchDown(1, At({0, 0})));
    Frame();
    Queue(InputEvent::TouchMove(1, At({20, 0})));
    Frame();
    Queue(InputEvent::TouchMove(1, At({0, 0})));
    Frame();
    Vec2 d = stick->CurPosition();
    EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.y));
    EXPECT_EQ(d, Vec2(0.0f));
}

TEST_F(StickTest, NotifiesOnlyOnChange)
{
    Build(false);
    Queue(InputEvent::TouchDown(1, At({0, 0})));
    Frame();
    ASSERT_EQ(notified.size(), 1u);       // pressed
    // All three lie beyond the dead radius of 16 and give (1, 0), even 60, which is past the
    // maximum of 48. Just the first one changes the direction, so one notification is added.
    for (float x : {30.0f, 40.0f, 60.0f}) // the same direction each time
    {
        Queue(InputEvent::TouchMove(1, At({x, 0})));
        Frame();
    }
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified.back(), Vec2(1, 0));
    Queue(InputEvent::TouchUp(1, At({60, 0})));
    Frame();
    ASSERT_EQ(notified.size(), 3u);
    EXPECT_EQ(notified.back(), Vec2(0, 0));
}

// The detached stick centres where the finger lands; a second finger neither
// moves the centre nor takes the stick, and any release ends its drag.
TEST_F(StickTest, DetachedRecentresOnTheFirstFingerOnly)
{
    Build(true);
    // This point is 50 units from the rest centre, yet inside the area, which reaches 60 to each
    // side. A stick that kept its old centre would report a direction here.
    Vec2 start = At({-40, 30});
    Queue(InputEvent::TouchDown(1, start));
    Frame();
    EXPECT_EQ(stick->CurPosition(), Vec2(0.0f)) << "the landing point is the centre";
    EXPECT_TRUE(button->IsDragged());
    // The ring moved to the finger.
    EXPECT_NEAR(root->WorldToScreen(ring->GetTransform()->Position()).x, start.x, 0.01f);
    // This offset is in screen pixels. With 720 pixels over 320 root units, 60 pixels are about
    // 26.7 units, which is past the dead radius of 16.
    Queue(InputEvent::TouchMove(1, start + Vec2(0, 60)));
    Frame();
    EXPECT_NEAR(stick->CurPosition().y, 1.0f, 1e-4f);

    // Also inside the touch area, so the second finger is turned down because the stick is already
    // held and not because it missed.
    Queue(InputEvent::TouchDown(2, At({40, -40})));
    Frame();
    EXPECT_EQ(button->DragId(), 1);
    EXPECT_NEAR(stick->CurPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(root->WorldToScreen(ring->GetTransform()->Position()).x, start.x, 0.01f);
    Queue(InputEvent::TouchMove(1, start + Vec2(60, 0)));
    Frame();
    EXPECT_NEAR(stick->CurPosition().x, 1.0f, 1e-4f) << "the first finger still steers";

    // Finger 1 is still down here, but the release of finger 2 ends the drag all the same.
    Queue(InputEvent::TouchUp(2, At({40, -40})));
    Frame();
    EXPECT_EQ(stick->CurPosition(), Vec2(0.0f));
    EXPECT_FALSE(button->IsDragged());
    EXPECT_EQ(button->DragId(), UICircleButton::NO_TOUCH);
}

TEST_F(StickTest, DetachedFadesToHalfOpaqueInHalfASecondOfRealTime)
{
    Build(true);
    // An immediate hide gives the fade a known start at alpha 0.
    stick->Hide(true);
    EXPECT_FLOAT_EQ(tipSprite->color.a, 0.0f);
    Time::SetTimeScale(0.0f); // a paused game does not stop the fade
    stick->Show();
    EXPECT_TRUE(button->GetGameObject()->GetComponent<UiBoxCollider>()->Enabled());
    // Six frames are 0.3 s. Going from 0 to 0.5 in half a second is 1 per second, so alpha should
    // be near 0.3.
    for (int i = 0; i < 6; ++i)
        Frame(0.05f);
    EXPECT_NEAR(tipSprite->color.a, 0.3f, 0.05f + 1e-4f); // a frame behind at most
    // This makes 0.8 s in all, so alpha must also stop at its maximum and not run on.
    for (int i = 0; i < 10; ++i)
        Frame(0.05f);
    EXPECT_FLOAT_EQ(tipSprite->color.a, JoystickDetached::MAX_ALPHA);
    EXPECT_FLOAT_EQ(ring->color.a, JoystickDetached::MAX_ALPHA);

    stick->Hide(false);
    // The collider goes off as soon as hiding starts, while the sprites are still visible.
    EXPECT_FALSE(button->GetGameObject()->GetComponent<UiBoxCollider>()->Enabled());
    for (int i = 0; i < 12; ++i)
        Frame(0.05f);
    EXPECT_FLOAT_EQ(tipSprite->color.a, 0.0f);
    stick->Show();
    Frame(0.05f);
    // An immediate hide must also win over a fade-in that has just begun.
    stick->Hide(true);
    EXPECT_FLOAT_EQ(ring->color.a, 0.0f);
}

TEST_F(StickTest, FixedSlidesItsAreaAndRingWithTheirTweens)
{
    Build(false);
    auto* areaTween = button->GetGameObject()->AddComponent<ButtonTweener>();
    auto* ringTween = ring->GetGameObject()->AddComponent<ButtonTweener>();
    for (ButtonTweener* t : {areaTween, ringTween})
    {
        // The axis is chosen before Init, which works out the hidden place from it: the element at
        // x = -100 slides to its mirror at x = 100.
        t->tweenX = true;
        t->Init();
    }
    stick->Hide(true);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(ring->GetTransform()->LocalPosition().x, 100.0f);
    stick->Show();
    for (int i = 0; i < 10; ++i)
        Frame(0.05f);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(ring->GetTransform()->LocalPosition().x, -100.0f);
    // Switches off the whole stick object, not just the component.
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->GetGameObject()->ActiveSelf());
}

class ScreenFitTest : public ScreenFixture
{
protected:
    // The screen info is static, so without this the next test would start with this one's screen.
    ~ScreenFitTest() override { Screen::SetInfo(ScreenInfo{}); }
};

// Phone, tablet and very wide screens.
TEST_F(ScreenFitTest, InsetsAndReferenceHeights)
{
    struct Case
    {
        int width, height;
        float inset; // pixels
        int referenceHeight;
    };
    // The insets match half the width beyond 16:9. At 1080 high that shape is 1920 wide, so 2400
    // gives (2400 - 1920) / 2 = 240, and narrower screens give 0. The 360 height is for the 4:3
    // screen; 955x640, about 1.49, already takes 320.
    for (const Case& c : {Case{1280, 720, 0, 320}, Case{2560, 1080, 320, 320}, Case{1024, 768, 0, 360},
                          Case{2400, 1080, 240, 320}, Case{2160, 1080, 120, 320}, Case{1920, 1080, 0, 320},
                          Case{955, 640, 0, 320}})
    {
        ScreenInfo screen{c.width, c.height, 0.0f};
        EXPECT_FLOAT_EQ(GUISafeSpaceFix::Offset(screen), c.inset) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(GUISafeSpaceFix::RelativeOffset(screen), c.inset / float(c.width));
        EXPECT_EQ(GUIScale::ReferenceHeight(screen), c.referenceHeight) << c.width << "x" << c.height;
    }
}

TEST_F(ScreenFitTest, AnchorsMoveInwardsAndTheRootTakesItsHeight)
{
    Screen::SetInfo({2560, 1080, 0.0f});
    GameObject* right = Add("Right", Vec3(0.0f));
    right->AddComponent<UiAnchor>()->side = UiPivot::BottomRight;
    right->AddComponent<GUISafeSpaceFix>();
    GameObject* left = Add("Left", Vec3(0.0f));
    left->AddComponent<UiAnchor>()->side = UiPivot::TopLeft;
    left->AddComponent<GUISafeSpaceFix>();
    Screen::SetInfo({1024, 768, 0.0f});
    root->GetGameObject()->AddComponent<GUIScale>();
    // The scale was added while the screen was 4:3, so the 320 below shows that the size in force
    // when the frame runs decides. The anchors expect 320 / 2560 = 0.125 of the width, negative on
    // the right side so that both move inwards.
    Screen::SetInfo({2560, 1080, 0.0f});
    Frame();
    EXPECT_EQ(right->GetComponent<UiAnchor>()->relativeOffset, Vec2(-0.125f, 0.0f));
    EXPECT_EQ(left->GetComponent<UiAnchor>()->relativeOffset, Vec2(0.125f, 0.0f));
    EXPECT_EQ(root->manualHeight, 320);
    Screen::SetInfo({1024, 768, 0.0f});
    root->GetGameObject()->GetComponent<GUIScale>()->ApplyScale();
    EXPECT_EQ(root->manualHeight, 360);
    // The divisor is the 720 pixels of the test's own view, not the 768 given to Screen.
    EXPECT_FLOAT_EQ(root->PixelAdjustment(), 360.0f / 720.0f);
}

TEST_F(ScreenFitTest, RepositionOnlyWithoutTouchControls)
{
    GameObject* o = Add("Button", {50, 20, 0});
    auto* tween = o->AddComponent<ButtonTweener>();
    tween->tweenX = true;
    tween->Init();
    auto* move = o->AddComponent<GUIReposition>();
    move->repositionOnStandalone = true;
    move->repositionPos = {80, -10, 0};
    Frame();
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vec3(50, 20, 0)) << "this build has touch controls";
    // Passing false takes the path of a build without touch controls, which this build cannot
    // reach by itself.
    move->Apply(false);
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vec3(80, -10, 0));
    // The tween was set up at x = 50, so its target would still be -50 if moving the element did
    // not set it up again.
    EXPECT_EQ(tween->targetPos, Vec2(-80, -10)) << "the slide starts from the new place";
}

} // namespace
} // namespace qg::test
