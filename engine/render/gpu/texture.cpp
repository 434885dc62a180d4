/*
 * Keeps a texture's pixels in one tightly packed byte buffer, with one alpha byte per pixel for
 * WhiteAlpha8 and RGBA bytes otherwise. Single-pixel access goes through index(), which applies
 * the wrap mode, while rectangle fills clip to the edges instead. Uploaded() may release the
 * buffer, so the accessors check HasPixels() before touching it.
 */
#include "engine/render/gpu/texture.h"

#include "engine/assets/image.h"

#include <algorithm>

namespace qg
{

Texture::Texture(int w, int h, const Color& fill) : Texture(w, h, TextureFormat::Rgba8, fill) {}

// Sizes below 1 become 1, so index() never takes a remainder by zero or clamps to an empty range.
Texture::Texture(int w, int h, TextureFormat format, const Color& fill)
    : width(std::max(1, w)), height(std::max(1, h)), format(format)
{
    pixels.resize(size_t(width) * size_t(height) * size_t(BytesPerPixel()));
    Fill(fill);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image)
{
    auto texture = std::make_shared<Texture>(image.Width(), image.Height());
    if (image.Width() <= 0 || image.Height() <= 0)
        return texture;
    std::vector<uint8_t> rgba(size_t(image.Width()) * size_t(image.Height()) * 4);
    size_t row = size_t(image.Width()) * 4;
    const uint8_t* src = image.Data();
    // Flips the rows: with a height of 3, texture row 0 takes image row 2.
    for (int y = 0; y < image.Height(); ++y)
        std::copy_n(src + size_t(image.Height() - 1 - y) * row, row, rgba.data() + size_t(y) * row);
    texture->SetPixels(std::move(rgba));
    return texture;
}

size_t Texture::index(int x, int y) const
{
    if (wrap == TextureWrap::Repeat)
    {
        // The remainder of a negative number is negative or zero in C++, hence the added width: at
        // width 4, x = -1 gives -1, then 3, the last column.
        x = ((x % width) + width) % width;
        y = ((y % height) + height) % height;
    }
    else
    {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
    }
    return (size_t(y) * size_t(width) + size_t(x)) * size_t(BytesPerPixel());
}

Color Texture::GetPixel(int x, int y) const
{
    if (!HasPixels())
        return Color::Clear();
    size_t i = index(x, y);
    if (format == TextureFormat::WhiteAlpha8)
        return Color::FromBytes(255, 255, 255, pixels[i]);
    return Color::FromBytes(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}

void Texture::SetPixel(int x, int y, const Color& color)
{
    if (!HasPixels())
        return;
    size_t i = index(x, y);
    if (format == TextureFormat::WhiteAlpha8)
    {
        pixels[i] = color.A8();
        return;
    }
    pixels[i] = color.R8();
    pixels[i + 1] = color.G8();
    pixels[i + 2] = color.B8();
    pixels[i + 3] = color.A8();
}

void Texture::Fill(const Color& color)
{
    FillRect(0, 0, width, height, color);
}

// Clips to the texture whatever the wrap mode: x = -2 with w = 5 fills columns 0 to 2. A rectangle
// wholly outside leaves the loops empty.
void Texture::FillRect(int x, int y, int w, int h, const Color& color)
{
    if (!HasPixels())
        return;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    const size_t bytes = size_t(BytesPerPixel());
    const uint8_t rgba[4] = {color.R8(), color.G8(), color.B8(), color.A8()};
    // One-channel textures take only the alpha byte, the fourth of the array.
    const uint8_t* px = format == TextureFormat::WhiteAlpha8 ? rgba + 3 : rgba;
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            std::copy_n(px, bytes, pixels.data() + (size_t(yy) * size_t(width) + size_t(xx)) * bytes);
}

void Texture::SetPixels(std::vector<uint8_t> bytes)
{
    // A buffer of the wrong length is ignored and the old pixels stay. Since HasPixels() is not
    // asked, this can also refill a released texture.
    if (bytes.size() != size_t(width) * size_t(height) * size_t(BytesPerPixel()))
        return;
    pixels = std::move(bytes);
}

void Texture::Uploaded()
{
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    if (uploadOnly)
        std::vector<uint8_t>().swap(pixels);
}

// Moves the version on so that a backend notices the new sampling state, as SetWrap does.
void Texture::SetFilter(TextureFilter value)
{
    filter = value;
    MarkChanged();
}

void Texture::SetWrap(TextureWrap value)
{
    wrap = value;
    MarkChanged();
}

// One shared 1 by 1 texture; writing to it would change it for every holder.
std::shared_ptr<Texture> Texture::White()
{
    static auto t = std::make_shared<Texture>(1, 1, Color::White());
    return t;
}

std::shared_ptr<Texture> Texture::Black()
{
    static auto t = std::make_shared<Texture>(1, 1, Color::Black());
    return t;
}

} // namespace qg
