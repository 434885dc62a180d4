/*
 * Tests the layout checker by building one small window, spoiling it in one way at a time and
 * comparing the faults reported. Window() must run first in each test, since it makes the layer
 * that Face() and Caption() hang their widgets on and sets the pointers the cases change. Kinds()
 * then runs a frame and collects the fault kinds, and Messages() words the faults for a failed
 * expectation. Two tables hold the cases: changes that must give exactly one fault, and similar
 * changes that must give none.
 */
#include "engine/ui/base/ui_event_receiver.h"
#include "engine/ui/base/ui_texture.h"
#include "engine/ui/check/ui_layout_check.h"
#include "engine/ui/widgets/ui_label.h"
#include "ui_fixture.h"

#include <algorithm>
#include <functional>

namespace qg::test
{
namespace
{

// The cases spoil the window through the fixture's members.
class UiLayoutCheck : public UiFixture
{
public:
    using UiFixture::AddSprite;

    // A plain face of one colour; a lower z lies in front.
    UiTexture* Face(const char* name, const Vec3& at, const Vec2& size, const Color& colour)
    {
        auto* face = Add(name, at, {size.x, size.y, 1.0f}, layer)->AddComponent<UiTexture>();
        face->color = colour;
        return face;
    }
    UiLabel* Caption(const char* text, const Vec3& at, const Color& colour = Color(0.95f, 0.92f, 0.85f))
    {
        UiLabel* label = UiLabel::Add(layer->GetTransform(), text, 12.0f);
        label->GetTransform()->SetLocalPosition(at);
        label->color = colour;
        return label;
    }
    // Two captioned buttons side by side on a dark window.
    void Window()
    {
        // The window's widgets are children of the layer, so destroying it clears what the
        // previous case changed or added. The old pointers are dead from here until they are set
        // again below.
        if (layer)
            world.DestroyImmediate(layer);
        layer = Add("Layer", Vec3(0.0f));
        Face("Window", {0, 0, 10}, {300, 200}, Color(0.16f, 0.12f, 0.09f));
        left = Caption("Play", {-60, 0, 0});
        right = Caption("Options", {60, 0, 0});
        leftButton = AddSprite("PlayButton", {-60, -50, 5}, {80, 24}, layer, true);
        rightButton = AddSprite("OptionsButton", {60, -50, 5}, {80, 24}, layer, true);
        for (UiSprite* s : {leftButton, rightButton})
            s->GetGameObject()->AddComponent<Receiver>();
    }
    std::vector<UiLayoutFault::Kind> Kinds()
    {
        // Runs a frame first so that the check sees the changes just made. Messages() runs none
        // and describes the state this call left.
        Frame();
        std::vector<UiLayoutFault::Kind> kinds;
        for (const UiLayoutFault& f : CheckUiLayout(world).faults)
            kinds.push_back(f.kind);
        return kinds;
    }
    std::string Messages()
    {
        std::string all;
        for (const UiLayoutFault& f : CheckUiLayout(world).faults)
            all += std::string(UiLayoutFaultName(f.kind)) + ": " + f.message + "\n";
        return all;
    }

    struct Receiver : Component, UiEventReceiver
    {
        QG_COMPONENT(Receiver)
    };

    GameObject* layer = nullptr;
    UiLabel* left = nullptr;
    UiLabel* right = nullptr;
    UiSprite* leftButton = nullptr;
    UiSprite* rightButton = nullptr;
};

using K = UiLayoutFault::Kind;

TEST_F(UiLayoutCheck, ATidyWindowHasNoFaults)
{
    Window();
    EXPECT_TRUE(Kinds().empty()) << Messages();
    EXPECT_EQ(CheckUiLayout(world).captions, (std::vector<const UiLabel*>{left, right}));
}

TEST_F(UiLayoutCheck, EachKindOfFaultIsFound)
{
    struct Case
    {
        const char* what;
        std::function<void(UiLayoutCheck&)> spoil;
        K kind;
    };
    const Case cases[] = {
        {"a caption moved onto another",
         [](UiLayoutCheck& t) {
             // 5 units right of and 2 above the caption at (-60, 0), so the two texts run into
             // each other.
             t.right->GetTransform()->SetLocalPosition({-55, 2, 0});
         },
         K::Overlap},
        {"a caption longer than its face",
         [](UiLayoutCheck& t)
         {
             // The window is 300 wide around 0, so its right edge at 150 leaves only 50 units
             // beyond this position.
             t.right->GetTransform()->SetLocalPosition({100, 0, 0});
             t.right->SetText("Options and more options");
         },
         K::Overflow},
        {"a caption half off the screen",
         [](UiLayoutCheck& t) {
             // At two pixels a unit the 1280 pixel screen ends at x 320, just 2 units from here.
             t.right->GetTransform()->SetLocalPosition({318, 0, 0});
         },
         K::Overflow},
        {"a faint caption", [](UiLayoutCheck& t) { t.left->color = Color(0.3f, 0.25f, 0.2f); }, K::Contrast},
        {"a half-transparent caption", [](UiLayoutCheck& t) { t.left->SetAlpha(0.3f); }, K::Contrast},
        {"a picture over half a caption",
         [](UiLayoutCheck& t) {
             // Spans x -55 to -25 in front of the caption, leaving the caption's left part
             // uncovered.
             t.Face("Picture", {-40, 0, -1}, {30, 30}, Color(0.5f, 0.5f, 0.5f));
         },
         K::Covered},
        {"a button over another",
         [](UiLayoutCheck& t) {
             // Covers x -70 to 10 against the other button's -100 to -20, so they share 50 units
             // of width.
             t.rightButton->GetTransform()->SetLocalPosition({-30, -45, 4});
         },
         K::Crowded},
    };
    for (const Case& c : cases)
    {
        Window();
        c.spoil(*this);
        // The whole list is compared, so a second fault or a repeated one fails the case too.
        EXPECT_EQ(Kinds(), std::vector<K>{c.kind}) << c.what << "\n" << Messages();
    }
}

TEST_F(UiLayoutCheck, WhatIsHiddenOrPartOfAnotherIsNotAFault)
{
    struct Case
    {
        const char* what;
        std::function<void(UiLayoutCheck&)> hide;
        bool rightChecked = false; // whether the second caption is still one of those checked
    };
    const Case cases[] = {
        {"behind an opaque window",
         [](UiLayoutCheck& t)
         {
             // Would overlap the other caption, but the dialogue spans x -120 to 0 and y -30 to 30
             // in front of both.
             t.right->GetTransform()->SetLocalPosition({-58, 1, 0});
             t.Face("Dialogue", {-60, 0, -2}, {120, 60}, Color(0.2f, 0.2f, 0.25f));
         }},
        {"faded out",
         [](UiLayoutCheck& t)
         {
             t.right->GetTransform()->SetLocalPosition({-58, 1, 0});
             t.right->SetAlpha(0.0f);
         }},
        {"inactive",
         [](UiLayoutCheck& t)
         {
             // With active objects both moves would be faults: the caption an overlap, the button
             // a crowding.
             t.right->GetTransform()->SetLocalPosition({-58, 1, 0});
             t.right->GetGameObject()->SetActive(false);
             t.rightButton->GetTransform()->SetLocalPosition({-30, -45, 4});
             t.rightButton->GetGameObject()->SetActive(false);
         }},
        {"a caption's shadow",
         [](UiLayoutCheck& t)
         {
             UiLabel* shadow = t.Caption("Play", {-59.5f, -0.5f, 1}, Color(0.0f, 0.0f, 0.0f, 0.6f));
             shadow->GetTransform()->SetLocalScale(t.left->GetTransform()->LocalScale());
         },
         true},
        {"buttons on the area that scrolls them",
         [](UiLayoutCheck& t)
         {
             // Lies behind the buttons and holds both whole: y -80 to -20 around their -62 to -38.
             UiSprite* area = t.AddSprite("DragArea", {0, -50, 8}, {300, 60}, t.layer, true);
             area->GetGameObject()->AddComponent<Receiver>();
         },
         true},
        {"blank",
         [](UiLayoutCheck& t)
         {
             // Only a space and colour codes, so no visible text is left to collide.
             t.right->GetTransform()->SetLocalPosition({-58, 1, 0});
             t.right->SetText(" [ff0000][-]");
         }},
    };
    for (const Case& c : cases)
    {
        Window();
        c.hide(*this);
        EXPECT_TRUE(Kinds().empty()) << c.what << "\n" << Messages();
        std::vector<const UiLabel*> checked = CheckUiLayout(world).captions;
        EXPECT_EQ(std::count(checked.begin(), checked.end(), right), c.rightChecked ? 1 : 0) << c.what;
    }
}

} // namespace
} // namespace qg::test
