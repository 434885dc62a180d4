#pragma once

#include "engine/core/color.h"
#include "engine/render/gpu/gpu_resource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Image;

enum class TextureFilter
{
    Point,
    Bilinear
};

enum class TextureWrap
{
    Repeat,
    Clamp
};

enum class TextureFormat
{
    Rgba8,
    // One byte a pixel, its alpha; the colour is white (glyph coverage).
    WhiteAlpha8
};

// A picture held on the CPU, RGBA8 or white with an alpha of its own. Pixels
// are read and written in memory; Apply() hands the whole picture to the GPU
// at the next draw. Pixel (0, 0) is the bottom-left corner, as texture
// coordinates (0, 0) are. Coordinates outside the picture wrap or clamp as
// the wrap mode says.
class Texture : public GpuResource
{
public:
    Texture(int width, int height, const Color& fill = Color::White());
    // A white-alpha texture keeps only the alpha of what is written to it.
    Texture(int width, int height, TextureFormat format, const Color& fill);
    // The image's top row becomes the texture's top row.
    static std::shared_ptr<Texture> FromImage(const Image& image);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    int BytesPerPixel() const { return format == TextureFormat::Rgba8 ? 4 : 1; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);
    // Clipped to the picture.
    void FillRect(int x, int y, int w, int h, const Color& color);
    // Bottom row first, BytesPerPixel() a pixel.
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    void SetPixels(std::vector<uint8_t> bytes);

    // Makes the pixels written so far visible.
    void Apply() { MarkChanged(); }

    // An upload-only texture is never read back: a device that is the only
    // one of its process lets its pixels go from memory once it holds them.
    // Reads then see clear pixels and writes are dropped; SetPixels brings
    // the picture back.
    void SetUploadOnly(bool value) { uploadOnly = value; }
    bool UploadOnly() const { return uploadOnly; }
    bool HasPixels() const { return !pixels.empty(); }
    // The device holds the picture now: an upload-only texture's pixels go.
    void Uploaded();

    TextureFilter Filter() const { return filter; }
    void SetFilter(TextureFilter value);
    TextureWrap Wrap() const { return wrap; }
    void SetWrap(TextureWrap value);

    // A 1 x 1 texture of one colour (shared; do not change).
    static std::shared_ptr<Texture> White();
    static std::shared_ptr<Texture> Black();

private:
    size_t index(int x, int y) const;

    std::string name;
    int width;
    int height;
    TextureFormat format = TextureFormat::Rgba8;
    std::vector<uint8_t> pixels;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool uploadOnly = false;
};

} // namespace qg
