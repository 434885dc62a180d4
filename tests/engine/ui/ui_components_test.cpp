/*
 * Parses a row template from XML, instantiates it twice under a scrolling list and checks the
 * widgets after one frame. Component types and values go through the registry, and the atlas is
 * given by name, so both are registered before the parse. The checks cover parsed enums and
 * numbers, references inside a copy, and the link from a row to the panel above it.
 */
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/assets/template_file.h"
#include "engine/ui/registry/ui_components.h"
#include "engine/ui/widgets/ui_drag_panel_contents.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/base/ui_font.h"
#include "engine/ui/widgets/ui_image_button.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_panel.h"
#include "ui_fixture.h"

namespace qg::test
{
namespace
{

using UiComponents = UiFixture;

TEST_F(UiComponents, ARowTemplateBuildsWidgetsThatReferToTheirOwnCopies)
{
    UiAtlas::Register(atlas);
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    ResourceStore store;
    // The sprite's pivot is Left, so its unit quad runs from x = 0 to 1; the collider's centre at
    // 0.5 with size 1 covers just that span.
    auto row = TemplateFile::Parse("Row.xml", R"(
<Template>
  <Component type="UiSprite" atlas="Test" spriteName="frame" spriteType="Sliced" pivot="Left"/>
  <Component type="UiBoxCollider" center="0.5 0 0" size="1 1 0"/>
  <Component type="UiDragPanelContents"/>
  <Component type="UiImageButton" target="Face" normalSprite="button" pressedSprite="buttonPressed"/>
  <Object name="Face">
    <Component type="UiSprite" atlas="Test" spriteName="button" spriteType="Filled" fillDirection="Radial360" fillAmount="0.5"/>
  </Object>
  <Object name="Name">
    <Component type="UiLabel" text="[FFBB00]Axe[-]" font="Fonts/Georgia" lineWidth="120" pivot="TopLeft"/>
  </Object>
</Template>)",
                                   "Forge/Row", store, registry);
    ASSERT_TRUE(row);

    // The panel and its draggable view stand above the rows, which name neither in the template.
    GameObject* list = Add("List", {0, 0, 0});
    list->AddComponent<UiPanel>()->clipping = UiClipping::SoftClip;
    auto* view = list->AddComponent<UiDraggablePanel>();
    GameObject* a = world.Instantiate(row->Root(), &list->GetTransform());
    GameObject* b = world.Instantiate(row->Root(), &list->GetTransform());
    Frame();

    auto* frame = a->GetComponent<UiSprite>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->type, UiSpriteType::Sliced);
    EXPECT_EQ(frame->pivot, UiPivot::Left);
    EXPECT_EQ(frame->atlas, atlas);
    // Taken from the second copy: a target still pointing into the template or into the first copy
    // would differ from this face.
    auto* face = b->GetTransform().Find("Face")->GetGameObject()->GetComponent<UiSprite>();
    EXPECT_EQ(face->fillDirection, UiFillDirection::Radial360);
    EXPECT_FLOAT_EQ(face->fillAmount, 0.5f);
    // Each copy's button shows its own face.
    EXPECT_EQ(b->GetComponent<UiImageButton>()->target.Get(), face);
    // The template sets no draggablePanel; the row's contents find the list's view above them.
    EXPECT_EQ(b->GetComponent<UiDragPanelContents>()->draggablePanel.Get(), view);
    auto* label = a->GetTransform().Find("Name")->GetGameObject()->GetComponent<UiLabel>();
    EXPECT_EQ(label->Text(), "[FFBB00]Axe[-]");
    // The path in the template comes out as the font reference with the bare name.
    EXPECT_EQ(label->font, UiFont::Reference("Georgia"));
    EXPECT_FLOAT_EQ(label->lineWidth, 120.0f);

    // Bad values are refused.
    auto* sprite = a->GetComponent<UiSprite>();
    // A refused value must also leave the field as it was, so the type is read again afterwards.
    EXPECT_FALSE(registry.SetValue(*sprite, "UiSprite", "spriteType", "Round"));
    EXPECT_FALSE(registry.SetValue(*sprite, "UiSprite", "pivot", "Middle"));
    EXPECT_EQ(sprite->type, UiSpriteType::Sliced);
}

} // namespace
} // namespace qg::test
