#include "engine/assets/image.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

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

// A picture wider or taller than the limit is refused from its header, with
// a message naming the file, instead of being decoded into memory.
TEST(ImageTest, PicturesLargerThanTheLimitAreRefused)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qg_image_limit.png";
    struct Case
    {
        int width;
        int height;
        bool loads;
    };
    const Case cases[] = {
        {Image::MAX_SIDE, 1, true},
        {Image::MAX_SIDE + 1, 1, false},
        {1, Image::MAX_SIDE + 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::vector<unsigned char> pixels(size_t(c.width) * size_t(c.height) * 4, 200);
        ASSERT_TRUE(stbi_write_png(file.c_str(), c.width, c.height, 4, pixels.data(), c.width * 4));
        LogCapture log;
        std::shared_ptr<Image> image = Image::LoadFile(file);
        EXPECT_EQ(image != nullptr, c.loads);
        if (!c.loads)
        {
            EXPECT_TRUE(log.Contains(LogLevel::Error, file.string() + ": the picture is "));
        }
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace qg
