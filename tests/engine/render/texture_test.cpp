/*
 * Checks the pixel store a Texture keeps on the CPU: how colours become bytes, how coordinates
 * outside the picture are read, and when the version moves on. Writes change the store at once,
 * while Apply raises the version. The last two tests cover textures that drop their pixels after
 * upload and textures that hold alpha alone.
 */
#include "engine/assets/image.h"
#include "engine/render/gpu/texture.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

TEST(Texture, PixelsWrittenOnTheCpuAndUploadedOnApply)
{
    Texture t(256, 256);
    EXPECT_EQ(t.GetPixel(10, 10), Color::White());
    uint64_t v = t.Version();
    t.SetPixel(3, 4, Color(1, 0, 0, 1));
    // Only columns and rows 250 to 255 are filled, so (249, 255) below is still white.
    t.FillRect(250, 250, 20, 20, Color::Black()); // clipped at the edge
    EXPECT_EQ(t.Version(), v) << "writes stay in memory until Apply";
    t.Apply();
    EXPECT_GT(t.Version(), v);
    EXPECT_EQ(t.GetPixel(3, 4), Color(1, 0, 0, 1));
    EXPECT_EQ(t.GetPixel(255, 255), Color::Black());
    EXPECT_EQ(t.GetPixel(249, 255), Color::White());
}

TEST(Texture, ChannelsRoundToBytes)
{
    Texture t(2, 2);
    // 0.5 * 255 = 127.5 rounds up to 128 and 0.25 * 255 = 63.75 to 64; 2.0 and -1.0 are clamped to
    // 1 and 0.
    t.SetPixel(0, 0, Color(0.5f, 0.25f, 2.0f, -1.0f));
    Color c = t.GetPixel(0, 0);
    EXPECT_NEAR(c.r, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(c.g, 64 / 255.0f, 1e-6f);
    EXPECT_EQ(c.b, 1.0f);
    EXPECT_EQ(c.a, 0.0f);
}

TEST(Texture, OutsideCoordinatesFollowTheWrapMode)
{
    Texture t(4, 4, Color::Black());
    t.SetPixel(0, 0, Color::Red());
    t.SetPixel(3, 3, Color::Blue());
    // Repeat is the mode of a new texture: 4 wraps to 0, and -1 to 3.
    EXPECT_EQ(t.GetPixel(4, 4), Color::Red()); // repeat
    EXPECT_EQ(t.GetPixel(-1, -1), Color::Blue());
    t.SetWrap(TextureWrap::Clamp);
    EXPECT_EQ(t.GetPixel(9, 9), Color::Blue());
    EXPECT_EQ(t.GetPixel(-5, -5), Color::Red());
}

TEST(Texture, ImagesTurnSoThatTheirTopRowStaysOnTop)
{
    Image image(2, 2, Color::Black());
    image.SetPixel(0, 0, Color::Red()); // top-left of the picture
    auto t = Texture::FromImage(image);
    // Row 0 of an image is its top and row 0 of a texture its bottom, so with two rows image row 0
    // lands in texture row 1.
    EXPECT_EQ(t->GetPixel(0, 1), Color::Red());
    EXPECT_EQ(t->GetPixel(0, 0), Color::Black());
}

TEST(Texture, AnUploadedUploadOnlyPictureReadsClearUntilItsPixelsComeBack)
{
    Texture kept(2, 2, Color::Red());
    kept.Uploaded();
    EXPECT_TRUE(kept.HasPixels()) << "not upload-only";

    Texture t(2, 2, Color::Red());
    t.SetUploadOnly(true);
    t.Uploaded();
    EXPECT_FALSE(t.HasPixels());
    EXPECT_TRUE(t.Pixels().empty());
    EXPECT_EQ(t.Width(), 2);
    EXPECT_EQ(t.GetPixel(1, 1), Color::Clear());
    t.SetPixel(0, 0, Color::Blue());
    t.FillRect(0, 0, 2, 2, Color::Blue());
    EXPECT_EQ(t.GetPixel(0, 0), Color::Clear()) << "writes are dropped";
    t.SetPixels(std::vector<uint8_t>(3, 0));
    EXPECT_FALSE(t.HasPixels()) << "a wrong size brings nothing back";
    // 2 * 2 pixels of 4 bytes make the 16 bytes a full picture needs.
    t.SetPixels(std::vector<uint8_t>(16, 255));
    EXPECT_EQ(t.GetPixel(1, 0), Color::White());
}

// A white-alpha texture keeps one byte a pixel: what is written keeps only
// its alpha, and every pixel reads white.
TEST(Texture, AWhiteAlphaTextureKeepsOnlyTheAlphaOfWhatIsWritten)
{
    Texture t(4, 2, TextureFormat::WhiteAlpha8, Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(t.BytesPerPixel(), 1);
    EXPECT_EQ(t.Pixels().size(), 8u);
    EXPECT_EQ(t.GetPixel(1, 1), Color(1, 1, 1, 0));
    t.SetPixel(1, 0, Color(1, 0, 0, 1));
    // Clipping leaves just the pixel (3, 1) of this rectangle.
    t.FillRect(3, 1, 5, 5, Color::FromBytes(0, 0, 0, 128));
    EXPECT_EQ(t.GetPixel(1, 0), Color::White());
    EXPECT_EQ(t.GetPixel(3, 1), Color::FromBytes(255, 255, 255, 128));
    EXPECT_EQ(t.GetPixel(5, 0), Color::White()) << "wraps as an RGBA texture does";
    EXPECT_EQ(t.GetPixel(2, 1), Color(1, 1, 1, 0)) << "the writes stay in their pixels";
    // 32 bytes would fit 4 * 2 RGBA pixels, but this format takes 8.
    t.SetPixels(std::vector<uint8_t>(32, 255));
    EXPECT_EQ(t.GetPixel(0, 0), Color(1, 1, 1, 0)) << "RGBA-sized bytes are refused";
    t.SetPixels(std::vector<uint8_t>(8, 51));
    EXPECT_EQ(t.GetPixel(0, 0), Color::FromBytes(255, 255, 255, 51));
}

} // namespace
} // namespace qg
