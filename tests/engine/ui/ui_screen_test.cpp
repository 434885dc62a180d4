#include "engine/ui/base/ui_anchor.h"
#include "engine/ui/widgets/ui_drag_panel_contents.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/base/ui_event_listener.h"
#include "engine/ui/widgets/ui_image_button.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_panel.h"
#include "ui_fixture.h"

namespace qg::test
{
namespace
{

// A screen put together the way screen code does it: a root with its input
// camera, a headline, a button with a click handler and a scrolling list.
TEST(UiScreen, BuiltInCodeItDrawsAndAnswersTaps)
{
    Time::Reset();
    Camera::SetScreenSize(1280, 720);
    Input::Global().Reset();
    ScreenOverlay::Take();
    World world;
    auto atlas = UiAtlas::CreateStandIn("Menu", {"buttonLong_normal", "buttonLong_dark", "widget"});

    GameObject* rootObject = world.CreateObject("UI Root");
    auto* root = rootObject->AddComponent<UiRoot>();
    root->manualHeight = 320;
    rootObject->AddComponent<UiCamera>();
    Transform& top = rootObject->GetTransform();

    UiLabel* headline = UiLabel::Add(top, "[FFBB00]Forge[-]", 24);
    headline->GetGameObject()->AddComponent<UiAnchor>()->side = UiPivot::Top;
    headline->GetGameObject()->GetComponent<UiAnchor>()->pixelOffset = {0, -40};

    UiSprite* face = UiSprite::Add(top, atlas, "buttonLong_normal");
    face->type = UiSpriteType::Sliced;
    face->GetTransform()->SetLocalScale({160, 40, 1});
    face->GetTransform()->SetLocalPosition({0, -100, 0});
    UiBoxCollider::AddToWidget(*face->GetGameObject());
    auto* button = face->GetGameObject()->AddComponent<UiImageButton>();
    button->normalSprite = "buttonLong_normal";
    button->pressedSprite = "buttonLong_dark";
    int clicks = 0;
    UiEventListener::Get(*face->GetGameObject())->onClick = [&] { ++clicks; };

    GameObject* list = world.CreateObject("List", &top);
    auto* panel = list->AddComponent<UiPanel>();
    panel->clipping = UiClipping::SoftClip;
    panel->clipRange = {0, 0, 200, 120};
    list->AddComponent<UiDraggablePanel>();
    // Rows are plain objects holding their widgets, so that a widget's
    // scale (its size) does not stretch the others.
    for (int i = 0; i < 6; ++i)
    {
        GameObject* row = world.CreateObject("Row", &list->GetTransform());
        row->GetTransform().SetLocalPosition({0, 40.0f - 45.0f * float(i), 0});
        UiSprite::Add(row->GetTransform(), atlas, "widget")->GetTransform()->SetLocalScale({200, 40, 1});
        UiLabel::Add(row->GetTransform(), "Row " + std::to_string(i), 20)
            ->GetTransform()
            ->SetLocalPosition({0, 0, -1});
        row->AddComponent<UiBoxCollider>()->size = {200, 40, 0};
        row->AddComponent<UiDragPanelContents>();
    }

    world.Step(1.0f / 30.0f);
    EXPECT_FALSE(ScreenOverlay::Take().empty());
    // The headline hangs 40 pixels below the top edge.
    EXPECT_NEAR(root->WorldToScreen(headline->GetTransform()->Position()).y, 680.0f, 1e-2f);

    // A tap on the button (100 units below the centre: 225 pixels on 720).
    Input::Global().Queue(InputEvent::TouchDown(1, {640, 360 - 225}));
    Input::Global().Update();
    world.Step(1.0f / 30.0f);
    EXPECT_EQ(face->spriteName, "buttonLong_dark");
    Input::Global().Queue(InputEvent::TouchUp(1, {640, 360 - 225}));
    Input::Global().Update();
    world.Step(1.0f / 30.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face->spriteName, "buttonLong_normal");
    ScreenOverlay::Take();
    Input::Global().Reset();
}

} // namespace
} // namespace qg::test
