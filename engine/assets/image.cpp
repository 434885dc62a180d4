/*
 * Holds pictures as rows of RGBA bytes, four to a pixel with the top row first, and loads, draws
 * on and makes up such pictures. LoadFile decodes PNG and JPEG bytes with stb_image, which is
 * compiled privately into this file. Drawing rests on FillRect: it clips to the picture, and
 * DrawText builds its letters from it. StandIn first asks the installed painter, which all images
 * share, and otherwise draws a coloured card bearing the resource's name.
 */
#include "engine/assets/image.h"

#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <limits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "engine/assets/file_text.h"

namespace qg
{

namespace
{

// DrawText finds a dot at row * GLYPH_W + col, so these sizes and the 35-character strings in FONT
// must change together. In 'E', row 1, column 0 is character 5.
constexpr int GLYPH_W = 5;
constexpr int GLYPH_H = 7;

struct Glyph
{
    char c;
    const char* rows; // 7 rows of 5 dots, '#' set
};

// Our own 5x7 capitals, digits and the punctuation of resource paths.
constexpr std::array<Glyph, 56> FONT{{
    {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...##...#####.#...##...#####."},
    {'C', ".###.#...##....#....#....#...#.###."}, {'D', "####.#...##...##...##...##...#####."},
    {'E', "######....#....####.#....#....#####"}, {'F', "######....#....####.#....#....#...."},
    {'G', ".###.#...##....#.####...##...#.####"}, {'H', "#...##...##...#######...##...##...#"},
    {'I', ".###...#....#....#....#....#...###."}, {'J', "..###...#....#....#....#.#..#..##.."},
    {'K', "#...##..#.#.#..##...#.#..#..#.#...#"}, {'L', "#....#....#....#....#....#....#####"},
    {'M', "#...###.###.#.##.#.##...##...##...#"}, {'N', "#...###..##.#.##..###...##...##...#"},
    {'O', ".###.#...##...##...##...##...#.###."}, {'P', "####.#...##...#####.#....#....#...."},
    {'Q', ".###.#...##...##...##.#.##..#..##.#"}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
    {'S', ".#####....#.....###.....#....#####."}, {'T', "#####..#....#....#....#....#....#.."},
    {'U', "#...##...##...##...##...##...#.###."}, {'V', "#...##...##...##...##...#.#.#...#.."},
    {'W', "#...##...##...##.#.##.#.##.#.#.#.#."}, {'X', "#...##...#.#.#...#...#.#.#...##...#"},
    {'Y', "#...##...#.#.#...#....#....#....#.."}, {'Z', "#####....#...#...#...#...#....#####"},
    {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', "..#...##....#....#....#....#...###."},
    {'2', ".###.#...#....#...#...#...#...#####"}, {'3', "#####...#...#.....#.....##...#.###."},
    {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "#####....#####.....#....##...#.###."},
    {'6', "..##..#...#....####.#...##...#.###."}, {'7', "#####....#...#...#...#....#....#..."},
    {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#...#..##.."},
    {' ', "..................................."}, {'/', "....#...#....#...#...#....#...#...."},
    {'_', "..............................#####"}, {'-', "...............###................."},
    {'.', ".........................##....##.."}, {':', ".....##...##.........##...##......."},
    {',', "....................##....#...#...."}, {'\'', "..#....#...#......................."},
    {'!', "..#....#....#....#....#.........#.."}, {'?', ".###.#...#....#...#...#.........#.."},
    {'(', "...#...#...#....#....#.....#.....#."}, {')', ".#.....#.....#....#....#...#...#..."},
    {'+', ".......#....#..#####..#....#......."}, {'#', ".#.#..#.#.#####.#.#.#####.#.#..#.#."},
    {'&', ".##..#..#.#.#...#...#.#.##..#..##.#"}, {'=', "..........#####.....#####.........."},
    {'[', ".###..#....#....#....#....#....###."}, {']', ".###....#....#....#....#....#..###."},
    {'%', "##...##..#...#...#...#...#..##...##"}, {'*', ".......#..#.#.#.###.#.#.#..#......."},
}};

// Small letters share the capitals' shapes. A character the font lacks, such as a backslash, is
// drawn as '?'. Lookup is by byte, so a UTF-8 letter of two bytes gives two question marks.
const Glyph& glyphFor(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : FONT)
        if (g.c == c)
            return g;
    for (const Glyph& g : FONT)
        if (g.c == '?')
            return g;
    return FONT[0];
}

uint32_t hashName(std::string_view name)
{
    uint32_t h = 2166136261u;
    for (char c : name)
    {
        // The cast stops a signed char above 127 from spreading its sign into the upper bits,
        // which would make the result depend on the platform.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

} // namespace

// Negative sizes become 0. The picture then has no pixels, and FillRect returns before it indexes
// the empty vector.
Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h))
{
    pixels.resize(static_cast<size_t>(width) * height * 4);
    FillRect(0, 0, width, height, fill);
}

Color Image::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color::Clear();
    // Widened to size_t before multiplying, so the offset is not computed in int.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, Color colour)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = colour.R8();
    p[1] = colour.G8();
    p[2] = colour.B8();
    p[3] = colour.A8();
}

void Image::FillRect(int x, int y, int w, int h, Color colour)
{
    // The rectangle is cut to the picture, with x1 and y1 exclusive. For a width of 10, x = -2 and
    // w = 5 fill columns 0 to 2.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    if (x0 >= x1 || y0 >= y1)
        return;
    // One pixel converted, then copied along the first row and row by row.
    const uint8_t px[4] = {colour.R8(), colour.G8(), colour.B8(), colour.A8()};
    const size_t rowBytes = size_t(x1 - x0) * 4;
    uint8_t* first = &pixels[(static_cast<size_t>(y0) * width + x0) * 4];
    for (size_t i = 0; i < rowBytes; i += 4)
        std::copy_n(px, 4, first + i);
    // Whole rows are copied from the first one, which must be complete by now. Starting at y0 + 1
    // keeps source and target from overlapping.
    for (int py = y0 + 1; py < y1; ++py)
        std::copy_n(first, rowBytes, &pixels[(static_cast<size_t>(py) * width + x0) * 4]);
}

// Each character takes its 5 dots and 1 of spacing, and the spacing after the last is taken off.
// Three characters at scale 2 give 3 * 6 * 2 - 2 = 34 pixels.
int Image::TextWidth(std::string_view text, int scale)
{
    return text.empty() ? 0 : static_cast<int>(text.size()) * (GLYPH_W + 1) * scale - scale;
}

int Image::TextHeight(int scale)
{
    return GLYPH_H * scale;
}

// Only set dots are painted, so the background shows through the rest. Text may run over any edge,
// since FillRect clips each dot. There is no line wrapping.
void Image::DrawText(int x, int y, std::string_view text, Color colour, int scale)
{
    scale = std::max(1, scale);
    for (char c : text)
    {
        const Glyph& g = glyphFor(c);
        for (int row = 0; row < GLYPH_H; ++row)
            for (int col = 0; col < GLYPH_W; ++col)
                if (g.rows[row * GLYPH_W + col] == '#')
                    FillRect(x + col * scale, y + row * scale, scale, scale, colour);
        x += (GLYPH_W + 1) * scale;
    }
}

std::shared_ptr<Image> Image::LoadFile(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = ReadFileText(file);
    if (!bytes)
    {
        LogError(file.string() + ": cannot be read");
        return nullptr;
    }
    // stb_image takes the length as an int, so a larger size must be refused before the cast
    // below.
    if (bytes->size() > size_t(std::numeric_limits<int>::max()))
    {
        LogError(file.string() + ": the file is too large to be a picture");
        return nullptr;
    }
    const auto* encoded = reinterpret_cast<const stbi_uc*>(bytes->data());
    const int encodedSize = static_cast<int>(bytes->size());
    int w = 0, h = 0, channels = 0;
    // The size from the header first: a huge picture is refused before it
    // is decoded.
    if (stbi_info_from_memory(encoded, encodedSize, &w, &h, &channels) && (w > MAX_SIDE || h > MAX_SIDE))
    {
        LogError(file.string() + ": the picture is " + std::to_string(w) + "x" + std::to_string(h) +
                 " pixels, more than the " + std::to_string(MAX_SIDE) + " a side allowed");
        return nullptr;
    }
    // The final 4 makes stb_image deliver RGBA whatever the file holds; channels only receives the
    // file's own count. A file whose header could not be read above also ends here, with null and
    // a logged reason.
    stbi_uc* data = stbi_load_from_memory(encoded, encodedSize, &w, &h, &channels, 4);
    if (!data)
    {
        LogError(file.string() + ": not a readable picture (" + stbi_failure_reason() + ")");
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    image->width = w;
    image->height = h;
    // The pixels are copied into the vector, so stb_image's buffer can be freed at once and the
    // Image owns its memory alone.
    image->pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

namespace
{
// A static inside a function is built on first use, so a painter can be installed even while other
// globals are still being initialised.
Image::StandInPainter& standInPainter()
{
    static Image::StandInPainter painter;
    return painter;
}
} // namespace

void Image::SetStandInPainter(StandInPainter painter)
{
    standInPainter() = std::move(painter);
}

// A painter may decline a name by returning null; the labelled card is then used.
std::shared_ptr<Image> Image::StandIn(const std::string& name, int w, int h)
{
    if (const StandInPainter& painter = standInPainter())
        if (std::shared_ptr<Image> painted = painter(name, w, h))
            return painted;
    return LabelledStandIn(name, w, h);
}

std::shared_ptr<Image> Image::LabelledStandIn(const std::string& name, int w, int h)
{
    // Three separate groups of 7 bits colour the card, each channel lying between 40 and 167.
    uint32_t hash = hashName(name);
    // A mid-dark colour of its own, so that light text reads on it.
    Color background = Color::FromBytes(static_cast<uint8_t>(40 + (hash & 0x7f)),
                                        static_cast<uint8_t>(40 + ((hash >> 8) & 0x7f)),
                                        static_cast<uint8_t>(40 + ((hash >> 16) & 0x7f)));
    auto image = std::make_shared<Image>(w, h, background);
    // The border grows with the shorter side and is at least 1 pixel: a 128x64 card gets 64 / 32 =
    // 2.
    int frame = std::max(1, std::min(w, h) / 32);
    Color light(0.95f, 0.95f, 0.9f);
    image->FillRect(0, 0, w, frame, light);
    image->FillRect(0, h - frame, w, frame, light);
    image->FillRect(0, 0, frame, h, light);
    image->FillRect(w - frame, 0, frame, h, light);

    std::vector<std::string> lines;
    size_t start = 0;
    // Splits the name after each slash and keeps the slash on its line: "ui/icon.png" becomes
    // "ui/" and "icon.png". A trailing slash leaves an empty last part, which is dropped.
    while (start <= name.size())
    {
        size_t slash = name.find('/', start);
        std::string part =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash + 1 - start);
        if (!part.empty())
            lines.push_back(part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (lines.empty())
        return image;
    size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    // Leaves two border widths free on each side. Text width grows in proportion to scale, so
    // dividing by the width at scale 1 gives the largest scale that fits. On a 128x128 card with 8
    // characters, room is 112 and the width 47, so scale is 2.
    int room = w - 4 * frame;
    int scale = std::max(1, room / std::max(1, TextWidth(std::string(longest, 'M'))));
    int lineHeight = TextHeight(scale) + 2 * scale;
    // Shrinks the text until the lines also fit in height. It stops at scale 1 even if they still
    // do not, and DrawText then clips them.
    while (scale > 1 && lineHeight * static_cast<int>(lines.size()) > h - 4 * frame)
    {
        --scale;
        lineHeight = TextHeight(scale) + 2 * scale;
    }
    // Centres the block of lines. Each line height includes 2 * scale of spacing, and the added
    // scale puts half of it above the letters. Two lines of 18 on a card 128 high start at 46 + 2
    // = 48.
    int y = (h - lineHeight * static_cast<int>(lines.size())) / 2 + scale;
    for (const std::string& line : lines)
    {
        image->DrawText((w - TextWidth(line, scale)) / 2, y, line, light, scale);
        y += lineHeight;
    }
    return image;
}

} // namespace qg
