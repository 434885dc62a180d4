/*
 * Checks that LabelButton puts the caption into the label already on the button, and that it
 * lowers the label's text height, read here as its local y scale, just for captions too wide at
 * the starting height of 13.
 */
#include "engine/ui/widgets/ui_label.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/windows/window_texts.h"

namespace qg::test
{
namespace
{

using LabelButtonTest = ScreenFixture;

TEST_F(LabelButtonTest, ACaptionWiderThanItsButtonShrinksToFitAndAShortOneKeepsItsSize)
{
    struct Case
    {
        const char* text;
        bool shrinks;
    };
    const Case cases[] = {
        {"Low", false},
        {"Fantastisch", true},
        {"A caption far too long for a button sixty units wide", true},
    };
    for (const Case& c : cases)
    {
        ButtonHandler* button = AddButton("Button", Vec3(0.0f));
        UiLabel* label = UiLabel::Add(*button->GetTransform(), "", 13.0f);
        LabelButton(button, c.text);
        EXPECT_EQ(label->Text(), c.text);
        // The padding is taken off both sides of the sixty units, and the 0.01 below allows for
        // rounding.
        float room = 60.0f - 2.0f * CAPTION_PADDING;
        EXPECT_LE(label->PrintedSize().x, room + 0.01f) << c.text;
        float height = label->GetTransform()->LocalScale().y;
        if (c.shrinks)
            EXPECT_LT(height, 13.0f) << c.text;
        else
            EXPECT_FLOAT_EQ(height, 13.0f) << c.text;
    }
}

} // namespace
} // namespace qg::test
