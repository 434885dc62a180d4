#pragma once

#include "engine/core/color.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

// A picture held by the CPU: 8-bit RGBA, rows from the top. Files are read
// with stb_image, whose implementation lives (static) in image.cpp.
class Image
{
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }
    const uint8_t* Data() const { return pixels.data(); } // width * height * 4 bytes
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    std::vector<uint8_t>& Pixels() { return pixels; }

    Color GetPixel(int x, int y) const;        // clear outside
    void SetPixel(int x, int y, Color colour); // ignored outside
    void FillRect(int x, int y, int w, int h, Color colour);

    // Text in the built-in 5x7 capitals font, each dot scale pixels wide;
    // letters show as capitals, characters it lacks as '?'.
    void DrawText(int x, int y, std::string_view text, Color colour, int scale = 1);
    static int TextWidth(std::string_view text, int scale = 1);
    static int TextHeight(int scale = 1);

    // Pictures wider or taller than this are refused.
    static constexpr int MAX_SIDE = 4096;

    // PNG or JPEG; null with an error naming the file when it cannot be read
    // or is larger than MAX_SIDE a side.
    static std::shared_ptr<Image> LoadFile(const std::filesystem::path& file);
    // A picture that stands in for a missing one: a colour of its own from
    // the name, a frame, and the name written across it, split at '/'.
    // A painter set with SetStandInPainter takes its place (and may choose
    // another size); the labelled picture stays as tooling.
    static std::shared_ptr<Image> StandIn(const std::string& name, int width = 256, int height = 256);
    static std::shared_ptr<Image> LabelledStandIn(const std::string& name, int width = 256, int height = 256);
    using StandInPainter =
        std::function<std::shared_ptr<Image>(const std::string& name, int width, int height)>;
    static void SetStandInPainter(StandInPainter painter);

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

} // namespace qg
