#include "engine/ui/base/ui_event_listener.h"
#include "engine/ui/widgets/ui_image_button.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/widgets/ui_slider.h"
#include "ui_fixture.h"

namespace qg::test
{
namespace
{

// Records every message an object gets.
struct Recorder
{
    std::vector<std::string> events;
    void Attach(GameObject& o)
    {
        auto* l = UiEventListener::Get(o);
        l->onPress = [this](bool p) { events.push_back(p ? "press" : "release"); };
        l->onClick = [this] { events.push_back("click"); };
        l->onHover = [this](bool h) { events.push_back(h ? "hover" : "unhover"); };
        l->onDrag = [this](const Vec2&)
        {
            if (events.empty() || events.back() != "drag")
                events.push_back("drag");
        };
    }
};

using UiInput = UiFixture;

TEST_F(UiInput, TheFrontmostColliderTakesTheHitClippedOnesOnlyInsideTheirPanel)
{
    UiSprite* back = AddSprite("Back", {0, 0, 3}, {100, 100}, nullptr, true);
    UiSprite* front = AddSprite("Front", {20, 0, -2}, {100, 100}, nullptr, true);
    UiSprite* later = AddSprite("Later", {-20, 0, 0}, {100, 100}, nullptr, true);
    EXPECT_EQ(UiCamera::Raycast(world, Screen(0, 0)), front->GetGameObject());
    EXPECT_EQ(UiCamera::Raycast(world, Screen(-60, 0)), later->GetGameObject());
    EXPECT_EQ(UiCamera::Raycast(world, Screen(0, 49)), front->GetGameObject());
    EXPECT_EQ(UiCamera::Raycast(world, Screen(0, 51)), nullptr);
    // Switched off, the collider lets the hit through.
    front->GetComponent<UiBoxCollider>()->SetEnabled(false);
    EXPECT_EQ(UiCamera::Raycast(world, Screen(0, 0)), later->GetGameObject());
    later->GetGameObject()->SetActive(false);
    EXPECT_EQ(UiCamera::Raycast(world, Screen(0, 0)), back->GetGameObject());

    // A row in front, but clipped away outside its panel's window.
    GameObject* panelObject = Add("Panel", {0, 0, -10});
    auto* panel = panelObject->AddComponent<UiPanel>();
    panel->clipping = UiClipping::SoftClip;
    panel->clipRange = {0, 0, 200, 40};
    UiSprite* row = AddSprite("Row", {0, 0, 0}, {200, 100}, panelObject, true);
    EXPECT_EQ(UiCamera::Raycast(world, Screen(0, 0)), row->GetGameObject());
    EXPECT_EQ(UiCamera::Raycast(world, Screen(0, 30)), back->GetGameObject());
}

TEST_F(UiInput, TheCameraCastsRaysAlongItsViewOntoPlanesFacingIt)
{
    // A plane facing the camera through (1, 1, 1), as an on-screen stick uses.
    Plane plane(-Forward(camera->GetTransform()->Rotation()), Vec3(1.0f));
    Ray ray = camera->ScreenPointToRay({960, 540});
    auto d = plane.Raycast(ray);
    ASSERT_TRUE(d);
    Vec3 p = ray.GetPoint(*d);
    // A screen is two world units tall: a quarter of 720 pixels above the centre is y 0.5.
    EXPECT_NEAR(p.x, 320.0f / 360.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    EXPECT_NEAR(p.z, 1.0f, 1e-4f);
    Vec2 back = camera->WorldToScreenPoint(p);
    EXPECT_NEAR(back.x, 960.0f, 1e-2f);
    EXPECT_NEAR(back.y, 540.0f, 1e-2f);
}

TEST_F(UiInput, ATapClicksADragDoesNotUnlessTheClickIsForced)
{
    UiSprite* button = AddSprite("Button", {0, 0, 0}, {200, 100}, nullptr, true);
    Recorder r;
    r.Attach(*button->GetGameObject());

    Swipe(1, Screen(0, 0), Screen(5, 0), 2);
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", "drag", "release", "click"}));

    // Further than the touch threshold (40 pixels): no click, though released on the button.
    r.events.clear();
    Swipe(1, Screen(0, 0), Screen(25, 0), 3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", "drag", "release"}));

    // Released off the button: no click either.
    r.events.clear();
    Swipe(1, Screen(90, 0), Screen(110, 0), 1);
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", "drag", "release"}));

    // A receiver may ask for the click in any case.
    UiEventListener::Get(*button->GetGameObject())->onPress = [&](bool p)
    {
        r.events.push_back(p ? "press" : "release");
        if (p)
            UiCamera::CurrentTouch()->clickNotification = UiClickNotification::Always;
    };
    r.events.clear();
    Swipe(1, Screen(0, 0), Screen(300, 0), 3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", "drag", "release", "click"}));
    EXPECT_EQ(UiCamera::CurrentTouch(), nullptr) << "only set while a message goes out";

    // Switching the camera off lets go of a press without a click.
    r.events.clear();
    Queue(InputEvent::TouchDown(1, Screen(0, 0)));
    Frame();
    camera->SetEnabled(false);
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", "release"}));
}

TEST_F(UiInput, TheMouseHoversAndClicksWithItsOwnThreshold)
{
    UiSprite* button = AddSprite("Button", {0, 0, 0}, {200, 100}, nullptr, true);
    Recorder r;
    r.Attach(*button->GetGameObject());
    Queue(InputEvent::MouseMove(Screen(0, 0)));
    Frame();
    EXPECT_EQ(UiCamera::HoveredObject(), button->GetGameObject());
    Queue(InputEvent::MouseDown(0));
    Frame();
    Queue(InputEvent::MouseMove(Screen(8, 0))); // 16 pixels: beyond the mouse's 10
    Frame();
    Queue(InputEvent::MouseUp(0));
    Frame();
    Queue(InputEvent::MouseMove(Screen(0, 200)));
    Frame();
    EXPECT_EQ(r.events, (std::vector<std::string>{"hover", "press", "drag", "release", "unhover"}));

    // With touch controls the left button is a finger (and a tap clicks).
    Input::Global().SetMouseActsAsTouch(true);
    r.events.clear();
    Queue(InputEvent::MouseMove(Screen(0, 0)));
    Frame();
    Queue(InputEvent::MouseDown(0));
    Frame();
    Queue(InputEvent::MouseUp(0));
    Frame();
    EXPECT_EQ(r.events, (std::vector<std::string>{"hover", "press", "release", "click"}));
}

TEST_F(UiInput, EachFingerIsFollowedOnItsOwn)
{
    UiSprite* a = AddSprite("A", {-100, 0, 0}, {100, 100}, nullptr, true);
    UiSprite* b = AddSprite("B", {100, 0, 0}, {100, 100}, nullptr, true);
    Recorder ra, rb;
    ra.Attach(*a->GetGameObject());
    rb.Attach(*b->GetGameObject());
    Queue(InputEvent::TouchDown(1, Screen(-100, 0)));
    Frame();
    Queue(InputEvent::TouchDown(2, Screen(100, 0)));
    Frame();
    // The first finger slides onto B: A still gets its drag and release, B nothing.
    Queue(InputEvent::TouchMove(1, Screen(100, 10)));
    Frame();
    Queue(InputEvent::TouchUp(1, Screen(100, 10)));
    Frame();
    Queue(InputEvent::TouchUp(2, Screen(100, 0)));
    Frame();
    EXPECT_EQ(ra.events, (std::vector<std::string>{"press", "drag", "release"}));
    EXPECT_EQ(rb.events, (std::vector<std::string>{"press", "release", "click"}));
}

TEST_F(UiInput, PointerEventsGoDownUpAndExit)
{
    UiSprite* button = AddSprite("Button", {0, 0, 0}, {100, 100}, nullptr, true);
    std::vector<std::string> events;
    auto* l = UiEventListener::Get(*button->GetGameObject());
    l->onPointerDown = [&] { events.push_back("down"); };
    l->onPointerUp = [&] { events.push_back("up"); };
    l->onPointerExit = [&] { events.push_back("exit"); };
    Swipe(1, Screen(0, 0), Screen(10, 0), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "exit"}));
    // Sliding off: the exit comes at once, the up still goes to the pressed button.
    events.clear();
    Swipe(1, Screen(0, 0), Screen(200, 0), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "exit", "up"}));
    camera->sendPointerEvents = false;
    events.clear();
    Swipe(1, Screen(0, 0), Screen(0, 0), 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(UiInput, ImageButtonsShowTheSpriteOfTheirState)
{
    UiSprite* face = AddSprite("Button", {0, 0, 0}, {200, 100}, nullptr, true);
    auto* button = face->GetGameObject()->AddComponent<UiImageButton>();
    button->normalSprite = "button";
    button->hoverSprite = "buttonHover";
    button->pressedSprite = "buttonPressed";
    Queue(InputEvent::MouseMove(Screen(0, 0)));
    Frame();
    EXPECT_EQ(face->spriteName, "buttonHover");
    Queue(InputEvent::MouseDown(0));
    Frame();
    EXPECT_EQ(face->spriteName, "buttonPressed");
    Queue(InputEvent::MouseUp(0));
    Frame();
    EXPECT_EQ(face->spriteName, "buttonHover");
    Queue(InputEvent::MouseMove(Screen(0, 150)));
    Frame();
    EXPECT_EQ(face->spriteName, "button");
    // Told directly, as pointer events do.
    button->OnPress(true);
    EXPECT_EQ(face->spriteName, "buttonPressed");
}

TEST_F(UiInput, SlidersRaiseTheirEventOnEveryChangeButNotForTheSameValue)
{
    GameObject* o = Add("Slider", {-50, 0, 0});
    auto* slider = o->AddComponent<UiSlider>();
    UiSprite* bar = AddSprite("Bar", {0, 0, 0}, {100, 10}, o);
    bar->pivot = UiPivot::Left;
    bar->type = UiSpriteType::Filled;
    UiBoxCollider* c = o->AddComponent<UiBoxCollider>();
    c->center = {50, 0, 0};
    c->size = {100, 20, 0};
    slider->foreground.Reset(bar);
    slider->fullSize = {100, 10};
    std::vector<float> seen;
    slider->OnValueChange.Add([&](float v) { seen.push_back(v); });

    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(2.0f); // clamped to 1
    slider->SetValue(1.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);

    // Pressing at a quarter of the bar, then dragging to three quarters.
    seen.clear();
    Swipe(1, Screen(-25, 0), Screen(25, 0), 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-4f);
    EXPECT_NEAR(seen[1], 0.75f, 1e-4f);
    EXPECT_NEAR(bar->fillAmount, 0.75f, 1e-4f);

    // Steps snap the value.
    slider->numberOfSteps = 5;
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
}

} // namespace
} // namespace qg::test
