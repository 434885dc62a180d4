/*
 * Checks three layout helpers on small scenes: one blends an element's scale, one pair copies
 * another object's position and rotation, and one snaps a scrolling list to its nearest entry. The
 * scale test calls the helper directly, while the others let frames run, because following and
 * snapping happen during updates. The scrolling cases build on each other, each starting from
 * where the last snap ended.
 */
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/base/ui_panel.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/controls/copy_rotation.h"
#include "ui/controls/gui_element_scale.h"
#include "ui/controls/ui_advanced_center_on_child.h"

namespace qg::test
{
namespace
{

using ScreenHelpers = ScreenFixture;

TEST_F(ScreenHelpers, ElementScaleBlendsByItsInfluence)
{
    struct Case
    {
        float influence;
        bool overrideForStandalone;
        bool touch, inLevel;
        float expected; // of a scale of 40 with an element scale of 0.5
    };
    // The result is 40 * (1 - influence * (1 - 0.5)), so influence 0.5 gives 40 * 0.75 = 30. The
    // override of 0.25 gives 40 * 0.875 = 35, and it counts just when it is switched on, there is
    // no touch and a level is running. The last case fails on the level and falls back to
    // influence 1, giving 20.
    for (const Case& c : {Case{1.0f, false, true, true, 20.0f}, Case{0.5f, false, true, true, 30.0f},
                          Case{0.0f, false, true, true, 40.0f}, Case{1.0f, true, true, true, 20.0f},
                          Case{1.0f, true, false, true, 35.0f}, Case{1.0f, true, false, false, 20.0f}})
    {
        GameObject* o = Add("Element", Vec3(0.0f), {40, 40, 1});
        auto* scale = o->AddComponent<GUIElementScale>();
        scale->influence = c.influence;
        scale->overrideForStandalone = c.overrideForStandalone;
        scale->overrideInfluence = 0.25f;
        o->GetTransform().SetLocalScale({40, 40, 1}); // as the scene sets it
        scale->Apply(0.5f, c.touch, c.inLevel);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, c.expected)
            << c.influence << " " << c.overrideForStandalone << " " << c.touch << " " << c.inLevel;
    }
}

TEST_F(ScreenHelpers, CopiesFollowTheirTargetAfterTheUpdates)
{
    GameObject* target = world.CreateObject("Target");
    target->GetTransform().SetPosition({1, 2, 3});
    GameObject* follower = world.CreateObject("Follower");
    follower->GetTransform().SetPosition({0, 5, 4});
    auto* copy = follower->AddComponent<CopyTransform>();
    copy->target.Reset(target);
    copy->keepOffset = true;
    copy->copyY = false;
    copy->offsetX = 0.5f;
    auto* turn = follower->AddComponent<CopyRotation>();
    turn->target.Reset(target);
    // This frame fixes the starting offset, (0, 5, 4) - (1, 2, 3), before the target moves.
    // Without it the offset would be taken from the moved target.
    Frame();
    target->GetTransform().SetPosition({3, 9, 3});
    target->GetTransform().SetEulerAnglesWorld({0, 90, 0});
    Frame();
    // x and z keep the starting offset (-1, 1) plus the local 0.5 on x; y is its own.
    EXPECT_NEAR(follower->GetTransform().Position().x, 2.5f, 1e-4f);
    // Copying y would give 9 + 3 = 12 instead.
    EXPECT_NEAR(follower->GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(follower->GetTransform().Position().z, 4.0f, 1e-4f);
    EXPECT_NEAR(follower->GetTransform().EulerAnglesWorld().y, 90.0f, 1e-3f);
}

// Five entries 50 units apart in a panel that scrolls sideways; the outer
// one at each end is never snapped to.
class CenterOnChild : public ScreenFixture
{
protected:
    CenterOnChild()
    {
        GameObject* panelObject = Add("Scroll", Vec3(0.0f));
        auto* panel = panelObject->AddComponent<UiPanel>();
        panel->clipping = UiClipping::SoftClip;
        panel->clipRange = {0, 0, 200, 60};
        drag = panelObject->AddComponent<UiDraggablePanel>();
        // Movement is limited to x.
        drag->scale = {1, 0, 0};
        grid = Add("Grid", Vec3(0.0f), Vec3(1.0f), panelObject);
        // The entries stand at -100, -50, 0, 50 and 100, so index 2 is in the middle at the start.
        for (int i = 0; i < 5; ++i)
            Add("Entry", {-100.0f + 50.0f * float(i), 0, 0}, Vec3(1.0f), grid);
    }
    GameObject* Entry(int i) const { return grid->GetTransform().GetChild(size_t(i))->GetGameObject(); }
    float ScreenX(GameObject* o) const { return root->WorldToScreen(o->GetTransform().Position()).x; }

    UiDraggablePanel* drag = nullptr;
    GameObject* grid = nullptr;
};

TEST_F(CenterOnChild, SnapsTheNearestEntryToTheMiddle)
{
    auto* snap = grid->AddComponent<UIAdvancedCenterOnChild>();
    // Leaves out one entry at each end, so 1 to 3 can be chosen.
    snap->childOffset = 1;
    int finished = 0;
    snap->onFinished = [&] { ++finished; };
    Frame();
    EXPECT_EQ(snap->centeredObject(), Entry(2));

    struct Case
    {
        float scrolled;
        int entry;
    };
    // Each drag starts from the entry snapped to before. Moving by -40 brings entry 3 to 10. A
    // further -70 puts it at -70 and entry 4 at -20, but the outer entry is barred, so 3 wins
    // again. Then 80 puts entry 1 at -20 and entry 2 at 30, and the final -30 puts entry 2 at 20
    // and entry 1 at -30.
    for (const Case& c : {Case{-40, 3}, Case{-70, 3}, Case{80, 1}, Case{-30, 2}})
    {
        drag->MoveRelative({c.scrolled, 0, 0});
        // With no momentum left, the choice rests on the scrolled distance alone.
        drag->currentMomentum = Vec3(0.0f);
        drag->onDragFinished();
        EXPECT_EQ(snap->centeredObject(), Entry(c.entry)) << c.scrolled;
        // Gives the movement time to finish, since the entry is chosen at once but slides into
        // place. The target, 640, is the middle of a view 1280 pixels wide.
        for (int i = 0; i < 90; ++i)
            Frame();
        EXPECT_NEAR(ScreenX(Entry(c.entry)), 640.0f, 0.1f) << c.scrolled;
    }
    // One for each drag; the first centring found its entry already in the middle and adds none.
    EXPECT_EQ(finished, 4);
}

TEST_F(CenterOnChild, WithoutADraggablePanelItWarnsAndSwitchesOff)
{
    GameObject* loose = Add("Loose", Vec3(0.0f));
    Add("Entry", Vec3(0.0f), Vec3(1.0f), loose);
    auto* snap = loose->AddComponent<UIAdvancedCenterOnChild>();
    Frame();
    EXPECT_FALSE(snap->Enabled());
    EXPECT_EQ(snap->centeredObject(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

} // namespace
} // namespace qg::test
