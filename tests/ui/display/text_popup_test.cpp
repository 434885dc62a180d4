#include "engine/core/time.h"
#include "engine/ui/widgets/ui_label.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/display/text_popup.h"

namespace qg::test
{
namespace
{

// A pop-up over a point straight ahead of a world camera, so that the point
// projects to the screen centre.
class TextPopupTest : public ScreenFixture
{
protected:
    TextPopupTest()
    {
        GameObject* eye = world.CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        camera3d = eye->AddComponent<Camera>();
        GameObject* o = world.CreateObject("PopupGold");
        o->GetTransform().SetLocalScale(Vec3(14.0f));
        label = o->AddComponent<UiLabel>();
        popup = o->AddComponent<TextPopup>();
        popup->showText("25", *root->GetTransform(), {0, 0, 10}, camera3d, 0.5f);
    }

    Camera* camera3d = nullptr;
    UiLabel* label = nullptr;
    TextPopup* popup = nullptr;
};

// With the defaults the text rises a tenth of the screen in one second while it fades.
TEST_F(TextPopupTest, RisesAndFadesOverItsLife)
{
    EXPECT_EQ(popup->GetTransform()->Parent(), root->GetTransform());
    EXPECT_EQ(popup->GetTransform()->LocalScale(), Vec3(14.0f));
    EXPECT_EQ(label->Text(), "25");
    Vec3 centre = camera3d->ViewportToScreenPoint({0.5f, 0.5f, 0.0f});
    Vec3 screen = camera3d->WorldToScreenPoint({0, 0, 10});
    float baseY = (screen.y - centre.y) * 0.5f + 50.0f;
    for (int f = 0; f < 15; ++f)
        Frame();
    EXPECT_NEAR(label->Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(popup->GetTransform()->LocalPosition().y, baseY + 0.5f * 0.5f * 0.1f * 720.0f, 1e-2f);

    Time::SetTimeScale(0.0f); // paused: it stands still
    for (int f = 0; f < 30; ++f)
        Frame();
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(label->Alpha(), 0.5f, 1e-3f);

    Ref<TextPopup> alive(popup);
    for (int f = 0; f < 16; ++f)
        Frame();
    EXPECT_FALSE(alive) << "gone after one second of game time";
}

} // namespace
} // namespace qg::test
