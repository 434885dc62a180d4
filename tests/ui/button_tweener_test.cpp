#include "engine/ui/base/ui_anchor.h"
#include "ui/button_tweener.h"
#include "ui_test_fixture.h"

namespace qg::test
{
namespace
{

// An element shown 100 units right of the centre, sliding out to its
// mirrored place, with a button collider in its children.
class ButtonTweenerTest : public ScreenFixture
{
protected:
    ButtonTweenerTest()
    {
        GameObject* o = world.CreateObject("Panel", &root->GetGameObject()->GetTransform());
        o->GetTransform().SetLocalPosition({100, 40, 0});
        GameObject* b = world.CreateObject("Button", &o->GetTransform());
        collider = b->AddComponent<UiBoxCollider>();
        tweener = o->AddComponent<ButtonTweener>();
        tweener->tweenX = true;
        // Fields set as a scene would before the component wakes.
        tweener->Awake();
    }
    float X() const { return tweener->GetTransform()->LocalPosition().x; }
    // Real seconds pass, the game being paused.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f)
            Frame(0.05f);
    }

    ButtonTweener* tweener = nullptr;
    UiBoxCollider* collider = nullptr;
};

TEST_F(ButtonTweenerTest, SlidesOutAndInOnRealTime)
{
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(tweener->targetPos, Vec2(-100, 40));
    EXPECT_FALSE(collider->Enabled());
    tweener->FastHide();
    EXPECT_FLOAT_EQ(X(), -100.0f);
    Frame(0.05f);

    tweener->Show();
    Run(0.15f);
    // Cubic out: half the time covers seven eighths of the way.
    EXPECT_NEAR(X(), -100.0f + 200.0f * 0.875f, 0.5f);
    EXPECT_FALSE(collider->Enabled());
    Run(0.2f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_TRUE(collider->Enabled());

    tweener->Hide();
    EXPECT_FALSE(collider->Enabled());
    Run(0.15f);
    // Cubic in: half the time covers one eighth.
    EXPECT_NEAR(X(), 100.0f - 200.0f * 0.125f, 0.5f);
    Time::SetTimeScale(1.0f);
}

TEST_F(ButtonTweenerTest, ATweenInFromHalfWayLastsTheFullTime)
{
    tweener->Hide();
    Run(0.25f);
    float from = X();
    ASSERT_GT(from, -100.0f);
    ASSERT_LT(from, 100.0f);
    tweener->Show();
    Run(0.25f);
    EXPECT_LT(X(), 100.0f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
}

TEST_F(ButtonTweenerTest, FastHideDoesNotStopATweenIn)
{
    tweener->FastHide();
    Frame(0.05f);
    tweener->Show();
    Run(0.1f);
    tweener->FastHide();
    EXPECT_FLOAT_EQ(X(), -100.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
}

TEST_F(ButtonTweenerTest, StartDelayHoldsTheElement)
{
    tweener->FastHide();
    Frame(0.05f);
    tweener->StartUnit(1.0f);
    tweener->Show();
    Run(0.95f);
    EXPECT_NEAR(X(), -100.0f, 0.01f);
    Run(0.15f);
    EXPECT_GT(X(), 0.0f);
    EXPECT_LT(X(), 100.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
}

// Depth decides what is drawn in front: a slide keeps it.
TEST_F(ButtonTweenerTest, ASlideKeepsTheElementsDepth)
{
    Vec3 p = tweener->GetTransform()->LocalPosition();
    tweener->GetTransform()->SetLocalPosition({p.x, p.y, 3.0f});
    tweener->FastHide();
    EXPECT_FLOAT_EQ(tweener->GetTransform()->LocalPosition().z, 3.0f);
    tweener->Show();
    Run(0.4f);
    EXPECT_EQ(tweener->GetTransform()->LocalPosition(), Vec3(100, 40, 3));
}

TEST_F(ButtonTweenerTest, AnchorOffsetIsTweenedWithoutAxes)
{
    GameObject* o = world.CreateObject("Anchored", &root->GetGameObject()->GetTransform());
    auto* anchor = o->AddComponent<UiAnchor>();
    anchor->relativeOffset = {0.0f, 0.1f};
    auto* t = o->AddComponent<ButtonTweener>();
    t->autoInitialize = false;
    t->targetPos = {0.0f, -0.3f};
    t->Hide();
    Run(0.35f);
    EXPECT_NEAR(anchor->relativeOffset.y, -0.3f, 1e-5f);
    t->Show();
    Run(0.35f);
    EXPECT_NEAR(anchor->relativeOffset.y, 0.1f, 1e-5f);
}

} // namespace
} // namespace qg::test
