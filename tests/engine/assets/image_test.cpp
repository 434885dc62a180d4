#include "engine/assets/image.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

int countPixels(const Image& image, Color colour)
{
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            n += image.GetPixel(x, y) == colour;
    return n;
}

TEST(ImageTest, DrawsTextDotByDot)
{
    Image image(20, 10, Color::Black());
    image.DrawText(1, 1, "I", Color::White(), 1);
    // The capital I of the built-in font: a bar of three on top and bottom, a stem of five.
    EXPECT_EQ(countPixels(image, Color::White()), 3 + 5 + 3);
    EXPECT_EQ(image.GetPixel(3, 4), Color::White());
    EXPECT_EQ(image.GetPixel(1, 4), Color::Black());
    EXPECT_EQ(Image::TextWidth("AB", 2), (2 * 6 - 1) * 2);
    // Lower case shows as capitals; unknown characters as '?'.
    Image upper(20, 10), lower(20, 10), unknown(20, 10), question(20, 10);
    upper.DrawText(0, 0, "Q", Color::White());
    lower.DrawText(0, 0, "q", Color::White());
    unknown.DrawText(0, 0, "~", Color::White());
    question.DrawText(0, 0, "?", Color::White());
    EXPECT_EQ(upper.Pixels(), lower.Pixels());
    EXPECT_EQ(unknown.Pixels(), question.Pixels());
}

TEST(ImageTest, StandInsDifferByNameAndCarryTheirName)
{
    auto a = Image::StandIn("Story/Intro1");
    auto b = Image::StandIn("Story/Intro2");
    auto again = Image::StandIn("Story/Intro1");
    EXPECT_EQ(a->Pixels(), again->Pixels());
    EXPECT_NE(a->Pixels(), b->Pixels());
    // Text and frame are drawn in the light colour over the background.
    Color light(0.95f, 0.95f, 0.9f);
    Color lightBytes = Color::FromBytes(light.R8(), light.G8(), light.B8());
    int frameOnly = 2 * 256 * 8 + 2 * (256 - 16) * 8;
    EXPECT_GT(countPixels(*a, lightBytes), frameOnly + 200);
    // Small sizes still work.
    auto tiny = Image::StandIn("Atlas/VeryLongSpriteNameThatDoesNotFit", 16, 8);
    EXPECT_EQ(tiny->Width(), 16);
    EXPECT_EQ(tiny->Height(), 8);
}

} // namespace
} // namespace qg
