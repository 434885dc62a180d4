/*
 * Runs UI tweens through frames of a thirtieth of a second and compares positions, scales, alphas
 * and colours with values worked out by hand. Each tween is started by the static Begin of its
 * component type, which returns the component, so fields such as from, delay or method are set
 * before its first frame. That first frame only fixes the start, so n frames bring n - 1 steps of
 * progress.
 */
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/tweens/ui_tweens.h"
#include "ui_fixture.h"

namespace qg::test
{
namespace
{

using UiTween = UiFixture;
constexpr float DT = 1.0f / 30.0f;

TEST_F(UiTween, RealTimeTweensRunWhilePausedScaledOnesFollowTheTimeScale)
{
    GameObject* real = Add("Real", {0, 0, 0});
    GameObject* scaled = Add("Scaled", {0, 0, 0});
    UiTweenPosition::Begin(*real, 1.0f, {100, 0, 0});
    UiTweenPosition::Begin(*scaled, 1.0f, {100, 0, 0})->ignoreTimeScale = false;
    Time::SetTimeScale(0.0f);
    // The first frame fixes the start; fifteen more are half a second.
    for (int i = 0; i < 16; ++i)
        Frame(DT);
    EXPECT_NEAR(real->GetTransform().LocalPosition().x, 50.0f, 1e-2f);
    EXPECT_FLOAT_EQ(scaled->GetTransform().LocalPosition().x, 0.0f);
    // The scaled tween had its start frame while time stood still, so all thirty frames now count:
    // 30 * 1/30 * 0.5 = 0.5 s, half of its way. The real-time one comes to 45 steps, 1.5 s, and
    // must stop at its target of 100.
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 30; ++i)
        Frame(DT);
    EXPECT_FLOAT_EQ(real->GetTransform().LocalPosition().x, 100.0f);
    EXPECT_FALSE(real->GetComponent<UiTweenPosition>()->Enabled()) << "switches itself off at the end";
    EXPECT_NEAR(scaled->GetTransform().LocalPosition().x, 50.0f, 1e-2f);
}

TEST_F(UiTween, DelayThenFinishCallsBothWays)
{
    GameObject* card = Add("Card", {0, 0, 0});
    GameObject* receiver = Add("Receiver", {0, 0, 0});
    std::vector<std::string> calls;
    auto* handler = receiver->AddComponent<UiBoxCollider>(); // any component takes handlers
    handler->RegisterHandler("FinishedRemove", [&](std::string_view) { calls.push_back("by name"); });
    auto* t = UiTweenPosition::Begin(*card, 1.2f, {0, 80, 0});
    t->method = UiTweenMethod::EaseIn;
    t->delay = 0.3f;
    t->eventReceiver.Reset(receiver);
    t->callWhenFinished = "FinishedRemove";
    t->onFinished = [&](UiTweener&) { calls.push_back("handler"); };
    int frames = 0;
    // The limit of 100 frames ends the loop even if the tween never switches itself off. Rounding
    // in the summed frame times can move the end by one frame, which the tolerance below allows.
    while (t->Enabled() && frames < 100)
    {
        Frame(DT);
        ++frames;
        if (frames == 9) // 0.27 s after the start frame: still waiting
        {
            EXPECT_FLOAT_EQ(card->GetTransform().LocalPosition().y, 0.0f);
        }
    }
    // 1 start frame + 0.3 s + 1.2 s.
    EXPECT_NEAR(frames, 1 + 45, 1);
    EXPECT_FLOAT_EQ(card->GetTransform().LocalPosition().y, 80.0f);
    // The order counts here: onFinished runs before the named handler on the receiver.
    EXPECT_EQ(calls, (std::vector<std::string>{"handler", "by name"}));
}

TEST_F(UiTween, EasingCurves)
{
    struct Case
    {
        UiTweenMethod method;
        float t, expected;
    };
    // The expected values follow from sine curves. EaseIn at 0.5 is 1 - sin(45 degrees) = 0.29289,
    // EaseOut is sin(45 degrees), and EaseInOut is t - sin(2 pi t) / (2 pi), where the sine is 1
    // at t = 0.25.
    const Case cases[] = {
        {UiTweenMethod::Linear, 0.5f, 0.5f},
        {UiTweenMethod::EaseIn, 0.5f, 0.29289f},
        {UiTweenMethod::EaseOut, 0.5f, 0.70711f},
        {UiTweenMethod::EaseInOut, 0.25f, 0.25f - 1.0f / (2.0f * 3.14159265f)},
        {UiTweenMethod::EaseIn, 1.0f, 1.0f},
        {UiTweenMethod::EaseOut, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UiTweener::Ease(c.method, c.t), c.expected, 1e-4f) << int(c.method) << " at " << c.t;
}

TEST_F(UiTween, BeginReplacesTheTweenOfTheSameKindFromWhereItStands)
{
    GameObject* o = Add("Panel", {0, 0, 0});
    UiTweenPosition::Begin(*o, 1.0f, {0, 100, 0});
    for (int i = 0; i < 16; ++i)
        Frame(DT);
    // The new tween takes its start from the object's present place, y = 50 after fifteen steps,
    // and not from the old tween's start. Its 0.5 s are again fifteen steps after a start frame.
    auto* again = UiTweenPosition::Begin(*o, 0.5f, {0, 0, 0});
    EXPECT_EQ(o->GetComponents<UiTweenPosition>().size(), 1u);
    EXPECT_NEAR(again->from.y, 50.0f, 1e-2f);
    EXPECT_EQ(again->callWhenFinished, "");
    for (int i = 0; i < 16; ++i)
        Frame(DT);
    EXPECT_NEAR(o->GetTransform().LocalPosition().y, 0.0f, 1e-4f);
    // A scale tween beside it is a tween of its own.
    UiTweenScale::Begin(*o, 0.2f, {2, 2, 2});
    EXPECT_EQ(o->GetComponents<UiTweener>().size(), 2u);
}

TEST_F(UiTween, EnablingAnObjectPlaysItsTweenFromTheStart)
{
    GameObject* picture = Add("GameOver", {0, 0, 0});
    auto* t = UiTweenScale::Begin(*picture, 0.2f, {1, 1, 1});
    t->from = {3, 3, 3};
    t->method = UiTweenMethod::EaseIn;
    picture->SetActive(false);
    // Writes the start value to the transform at once, even though the object is inactive.
    t->ResetToBeginning();
    EXPECT_EQ(picture->GetTransform().LocalScale(), Vec3(3.0f));
    Frame(DT);
    EXPECT_EQ(picture->GetTransform().LocalScale(), Vec3(3.0f)) << "nothing while inactive";
    picture->SetActive(true);
    // One start frame and seven steps make 0.233 s, just past the 0.2 s duration.
    for (int i = 0; i < 8; ++i)
        Frame(DT);
    EXPECT_EQ(picture->GetTransform().LocalScale(), Vec3(1.0f));
    // Once more after it has finished.
    picture->SetActive(false);
    picture->SetActive(true);
    // The tween switched itself off when it finished, so activating the object is followed by
    // enabling the component. Two frames later the scale is still close to 3, while a tween left
    // at its end would read 1.
    t->SetEnabled(true);
    Frame(DT);
    Frame(DT);
    EXPECT_GT(picture->GetTransform().LocalScale().x, 1.5f);
}

TEST_F(UiTween, AlphaAndColourTweens)
{
    UiSprite* icon = AddSprite("Icon", {0, 0, 0}, {10, 10});
    GameObject* panelObject = Add("Box", {0, 0, 0});
    auto* panel = panelObject->AddComponent<UiPanel>();
    UiTweenAlpha::Begin(*icon->GetGameObject(), 0.5f, 0.0f);
    UiTweenAlpha::Begin(*panelObject, 0.5f, 0.0f)->from = 1.0f;
    UiSprite* outline = AddSprite("Outline", {0, 0, 0}, {10, 10});
    UiTweenColor::Begin(*outline->GetGameObject(), 0.5f, Color(1, 1, 1, 0))->from = Color(1, 0, 0, 1);
    // Seven steps are 0.233 s of 0.5 s, so the alphas stand near 0.533 and the rising green near
    // 0.467; the tolerance of 0.04 covers both. The ten frames further down pass the end.
    for (int i = 0; i < 8; ++i)
        Frame(DT);
    EXPECT_NEAR(icon->Alpha(), 0.5f, 0.04f);
    EXPECT_NEAR(panel->alpha, 0.5f, 0.04f);
    EXPECT_NEAR(outline->color.g, 0.5f, 0.04f);
    for (int i = 0; i < 10; ++i)
        Frame(DT);
    EXPECT_FLOAT_EQ(icon->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
    EXPECT_EQ(outline->color, Color(1, 1, 1, 0));
}

} // namespace
} // namespace qg::test
