#include "engine/ui/base/ui_anchor.h"
#include "support/test_scope.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/display/health_bar.h"
#include "ui/display/health_bar_manager.h"
#include "ui/display/health_bar_tweener.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

namespace qg::test
{
namespace
{

// A bar anchored 0.3 of the screen out to the left, sliding in to 0.
class HealthBarTweenerTest : public ScreenFixture
{
protected:
    HealthBarTweenerTest()
    {
        GameObject* o = Add("EnemyBar", Vec3(0.0f));
        anchor = o->AddComponent<UiAnchor>();
        anchor->relativeOffset = {-0.3f, 0.1f};
        tweener = o->AddComponent<HealthBarTweener>();
        Frame();
    }
    float X() const { return anchor->relativeOffset.x; }

    UiAnchor* anchor = nullptr;
    HealthBarTweener* tweener = nullptr;
};

// In with a cubic ease-out, out with a cubic ease-in, a quarter second each
// on real time, so both run while the game is paused; only x moves.
TEST_F(HealthBarTweenerTest, SlidesXInToZeroAndOutToItsStartOnRealTime)
{
    Time::SetTimeScale(0.0f);
    tweener->Show();
    Frame(0.125f);
    EXPECT_NEAR(X(), -0.3f + 0.3f * 0.875f, 1e-4f) << "half the time, seven eighths of the way";
    Frame(0.125f);
    EXPECT_NEAR(X(), 0.0f, 1e-5f);
    EXPECT_FALSE(tweener->TweeningIn());
    EXPECT_FLOAT_EQ(anchor->relativeOffset.y, 0.1f);

    tweener->Hide();
    Frame(0.125f);
    EXPECT_NEAR(X(), -0.3f * 0.125f, 1e-4f) << "half the time, an eighth of the way";
    Frame(0.2f);
    EXPECT_NEAR(X(), -0.3f, 1e-5f);
    EXPECT_FALSE(tweener->TweeningOut());
}

// A slide out turned back half way tweens in from where the bar stands.
TEST_F(HealthBarTweenerTest, AReversedSlideStartsWhereTheBarStands)
{
    tweener->Show();
    Frame(0.3f);
    tweener->Hide();
    Frame(0.125f);
    float halfOut = X();
    tweener->Show();
    tweener->Show(); // a second call does not restart the tween
    Frame(0.125f);
    EXPECT_NEAR(X(), halfOut * 0.125f, 1e-4f);
}

// A health bar for enemies with its tracker and slide on one object, a hero
// at the origin and units to track.
class HealthBarManagerTest : public ScreenFixture
{
protected:
    HealthBarManagerTest() : scope(world), units(scope.level)
    {
        scope.level.Provide<UnitManager>(units);
        GameObject* heroObject = Add("Hero", Vec3(0.0f));
        heroObject->AddComponent<Player>();
        units.SetHero(heroObject);
        GameObject* o = Add("EnemyBar", Vec3(0.0f));
        anchor = o->AddComponent<UiAnchor>();
        anchor->relativeOffset = {-0.3f, 0.0f};
        bar = o->AddComponent<HealthBar>();
        bar->bar.Reset(AddSprite("Bar", Vec3(0.0f), {150, 14}, o));
        tweener = o->AddComponent<HealthBarTweener>();
        manager = o->AddComponent<HealthBarManager>();
        Frame();
    }
    Attackable* Enemy(const char* name, float x)
    {
        GameObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition({x, 0.0f, 0.0f});
        auto* life = o->AddComponent<Attackable>();
        life->maxLife = life->curLife = 100.0f;
        return life;
    }
    // Game seconds, in frames of a tenth.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f)
            Frame(0.1f);
    }
    // The tracker switched itself off; a test that drives it switches it on.
    void Enable() { manager->GetGameObject()->SetActive(true); }

    TestScope scope;
    UnitManager units;
    UiAnchor* anchor = nullptr;
    HealthBar* bar = nullptr;
    HealthBarTweener* tweener = nullptr;
    HealthBarManager* manager = nullptr;
};

TEST_F(HealthBarManagerTest, SwitchesItsObjectOffOnItsFirstFrame)
{
    EXPECT_FALSE(manager->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->Manager(), manager);
}

// The first target slides the bar in; targets quiet for four seconds drop
// out, and half a second later the bar shows the nearest left or slides out.
TEST_F(HealthBarManagerTest, QuietTargetsDropOutAndTheNearestRemainingIsShown)
{
    Enable();
    Attackable* far = Enemy("Far", 9.0f);
    Attackable* near = Enemy("Near", 2.0f);
    Attackable* first = Enemy("First", 5.0f);
    manager->AddTarget(*first);
    EXPECT_TRUE(tweener->TweeningIn());
    EXPECT_EQ(bar->CurTarget(), first);
    manager->AddTarget(*far);
    manager->AddTarget(*near);
    EXPECT_EQ(bar->CurTarget(), first) << "later targets do not take the bar";
    ASSERT_EQ(manager->targets.size(), 3u);

    Run(2.0f);
    manager->AddTarget(*far); // refreshed, not added twice
    manager->AddTarget(*near);
    EXPECT_EQ(manager->targets.size(), 3u);
    Run(2.3f);
    EXPECT_EQ(manager->targets.size(), 2u) << "the first, quiet for over four seconds, is out";
    EXPECT_TRUE(manager->HideDelayRunning());
    EXPECT_EQ(bar->CurTarget(), first) << "until the delay runs out";
    Run(0.6f);
    EXPECT_EQ(bar->CurTarget(), near);
    EXPECT_FALSE(tweener->TweeningOut());

    Run(2.0f);
    EXPECT_TRUE(manager->targets.empty());
    Run(0.6f);
    EXPECT_NEAR(anchor->relativeOffset.x, -0.3f, 1e-5f) << "slid out";
}

// A killed target leaves at once; a permanent bar stays in with no targets
// until it is aborted, and then slides out after the delay.
TEST_F(HealthBarManagerTest, KilledTargetsLeaveAndAPermanentBarStaysIn)
{
    Enable();
    Attackable* boss = Enemy("Boss", 3.0f);
    Attackable* minion = Enemy("Minion", 1.0f);
    manager->AddTarget(*boss);
    manager->AddTarget(*minion);
    manager->KillTarget(*minion);
    ASSERT_EQ(manager->targets.size(), 1u);
    Run(0.6f);
    EXPECT_EQ(bar->CurTarget(), boss);

    manager->showHealthBarPermanent(*boss);
    manager->KillTarget(*boss);
    Run(1.0f);
    EXPECT_TRUE(manager->targets.empty());
    EXPECT_FALSE(tweener->TweeningOut()) << "held in";
    EXPECT_NEAR(anchor->relativeOffset.x, 0.0f, 1e-5f);

    manager->abortPermanentHealthBar();
    Run(0.3f);
    EXPECT_FALSE(tweener->TweeningOut()) << "the delay first";
    Run(0.3f);
    EXPECT_TRUE(tweener->TweeningOut());
}

// A destroyed target drops out at the next pass.
TEST_F(HealthBarManagerTest, ADestroyedTargetDropsOut)
{
    Enable();
    Attackable* gone = Enemy("Gone", 1.0f);
    manager->AddTarget(*gone);
    Destroy(gone->GetGameObject());
    Run(0.3f);
    EXPECT_TRUE(manager->targets.empty());
    Run(0.9f);
    EXPECT_NEAR(anchor->relativeOffset.x, -0.3f, 1e-5f) << "slid out";
}

} // namespace
} // namespace qg::test
