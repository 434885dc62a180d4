/*
 * Checks the contrast formula against known colour pairs and then uses it to hold every caption of
 * the palette to the minimum contrast.
 */
#include "engine/paint/paint_palette.h"

#include <gtest/gtest.h>

namespace qg::test
{
namespace
{

TEST(PaintPalette, ContrastFollowsTheRelativeLuminanceOfBothColours)
{
    struct Case
    {
        Color a, b;
        float ratio;
    };
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21 in either order, because the lighter
    // colour is divided by the darker one. A colour on itself gives 1.
    const Case cases[] = {
        {Color::Black(), Color::White(), 21.0f},
        {Color::White(), Color::Black(), 21.0f},
        {Color::Gray(), Color::Gray(), 1.0f},
        // #777777 on white sits just under the 4.5 line, #767676 just over it.
        {Color::FromBytes(0x77, 0x77, 0x77), Color::White(), 4.48f},
        {Color::FromBytes(0x76, 0x76, 0x76), Color::White(), 4.54f},
        {Color::Red(), Color::White(), 4.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01f) << c.a.r << " " << c.b.r;
}

TEST(PaintPalette, EveryCaptionReadsOnEveryShadeOfItsFace)
{
    ASSERT_FALSE(PaintPalette::Faces().empty());
    // Top, bottom and the middle of the gradient are tested, since a caption lies across all of
    // them. A new face is covered without a change here.
    for (const PaintFace& face : PaintPalette::Faces())
        for (const Color& shade : {face.top, face.bottom, Color::Lerp(face.top, face.bottom, 0.5f)})
            EXPECT_GE(ContrastRatio(face.caption, shade), PaintPalette::MIN_CAPTION_CONTRAST) << face.name;
    EXPECT_EQ(PaintPalette::Face("no such face").name, "normal");
    EXPECT_EQ(PaintPalette::Face("gold").name, "gold");
}

} // namespace
} // namespace qg::test
