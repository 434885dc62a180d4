#include "engine/ui/base/ui_painted_atlas.h"

#include "engine/core/log.h"
#include "engine/core/parallel_for.h"
#include "engine/paint/icon_set.h"
#include "engine/paint/kit_painter.h"
#include "engine/paint/paint_kit.h"
#include "engine/platform/process_memory.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/base/ui_picture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

namespace qg
{

namespace
{

struct Sheet
{
    std::shared_ptr<Texture> texture;
    std::vector<UiSpriteData> sprites;
    size_t bytes = 0;
};

struct CachedSheet
{
    std::shared_ptr<const PaintTable> table;
    std::string key;
    std::shared_ptr<Sheet> sheet;
};

std::mutex sheetMutex;
std::vector<CachedSheet> cache;

constexpr int SHEET_WIDTH = 2048;
constexpr int PADDING = 2;

// Repeats a sprite's edge pixels into its gutter, so that filtering at the
// edge of a tiled or stretched sprite never blends in the clear sheet.
void extrude(Image& image, int x0, int y0, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    for (int y = y0 - PADDING; y < y0 + h + PADDING; ++y)
        for (int x = x0 - PADDING; x < x0 + w + PADDING; ++x)
        {
            bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
            if (inside || x < 0 || y < 0 || x >= image.Width() || y >= image.Height())
                continue;
            image.SetPixel(x, y,
                           image.GetPixel(std::clamp(x, x0, x0 + w - 1), std::clamp(y, y0, y0 + h - 1)));
        }
}

// Pictures this large get a texture of their own, painted while shown,
// rather than a place on the sheet held for the whole run.
constexpr int OWN_TEXTURE_PIXELS = 256 * 256;

bool paintsAlone(const PaintStyle* style)
{
    return style && style->kind == "picture" &&
           std::lround(style->width * style->scale) * std::lround(style->height * style->scale) >=
               OWN_TEXTURE_PIXELS;
}

// The painter of one cell; table and icons are kept by the caller.
PaintedSprite paintCell(const UiStandInCell& c, const PaintTable& table, const IconSet& icons)
{
    KitPainter painter(table, icons);
    if (const PaintStyle* style = table.Sprite(c.name))
        return painter.Paint(c.name, *style);
    return painter.PaintPlain(c.name, c.width > 0 ? c.width : 64, c.height > 0 ? c.height : 64);
}

UiSpriteData pictureSprite(const std::string& name, const PaintStyle& style, UiPicture::Painter painter)
{
    const int w = std::max(1, int(std::lround(style.width * style.scale)));
    const int h = std::max(1, int(std::lround(style.height * style.scale)));
    UiSpriteData d;
    d.name = name;
    d.rect = {0.0f, 0.0f, float(w), float(h)};
    d.pixelsPerUnit = style.scale;
    d.picture = std::make_shared<UiPicture>(name, w, h, std::move(painter));
    return d;
}

// How a picture of the sheet's cells is painted when asked for.
using PainterOf = std::function<UiPicture::Painter(const UiStandInCell&)>;

std::shared_ptr<Sheet> paintSheet(const std::vector<UiStandInCell>& allCells, const PaintTable& table,
                                  const IconSet& icons, const PainterOf& painterOf)
{
    auto sheet = std::make_shared<Sheet>();
    std::vector<UiStandInCell> cells;
    for (const UiStandInCell& c : allCells)
    {
        const PaintStyle* style = table.Sprite(c.name);
        if (paintsAlone(style))
            sheet->sprites.push_back(pictureSprite(c.name, *style, painterOf(c)));
        else
            cells.push_back(c);
    }
    std::vector<PaintedSprite> painted(cells.size());
    // Cells are independent: paint them side by side.
    ParallelFor(cells.size(), [&](size_t i) { painted[i] = paintCell(cells[i], table, icons); });

    // Shelves of the tallest first.
    std::vector<size_t> order(cells.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b)
                     { return painted[a].image.Height() > painted[b].image.Height(); });
    std::vector<std::pair<int, int>> at(cells.size());
    int x = 0, y = 0, shelf = 0, width = 0;
    for (size_t i : order)
    {
        // Each sprite keeps a gutter of its own on every side.
        int w = std::min(painted[i].image.Width(), SHEET_WIDTH - 2 * PADDING);
        int h = painted[i].image.Height();
        if (x + w + 2 * PADDING > SHEET_WIDTH)
        {
            x = 0;
            y += shelf + 2 * PADDING;
            shelf = 0;
        }
        at[i] = {x + PADDING, y + PADDING};
        x += w + 2 * PADDING;
        shelf = std::max(shelf, h);
        width = std::max(width, x);
    }
    int height = std::max(1, y + shelf + 2 * PADDING);
    Image image(std::max(1, width), height, Color::Clear());
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const Image& p = painted[i].image;
        int w = std::min(p.Width(), image.Width() - at[i].first);
        for (int row = 0; row < p.Height(); ++row)
            std::copy_n(
                &p.Pixels()[size_t(row) * size_t(p.Width()) * 4], size_t(w) * 4,
                &image.Pixels()[(size_t(at[i].second + row) * size_t(image.Width()) + size_t(at[i].first)) *
                                4]);
        extrude(image, at[i].first, at[i].second, w, p.Height());
        UiSpriteData d;
        d.name = cells[i].name;
        // Texture rows run from the bottom.
        d.rect = {float(at[i].first), float(height - at[i].second - p.Height()), float(w), float(p.Height())};
        d.border = Vec4(painted[i].border);
        d.pixelsPerUnit = painted[i].pixelsPerUnit;
        sheet->sprites.push_back(std::move(d));
    }
    sheet->bytes = image.Pixels().size();
    sheet->texture = Texture::FromImage(image);
    sheet->texture->SetName("painted interface kit");
    sheet->texture->SetWrap(TextureWrap::Clamp);
    // Only drawn, never read: the game's device keeps the one copy.
    sheet->texture->SetUploadOnly(true);
    return sheet;
}

} // namespace

namespace
{
std::vector<UiStandInCell> uniqueCells(const std::vector<UiStandInCell>& cells)
{
    std::vector<UiStandInCell> unique;
    for (const UiStandInCell& c : cells)
        if (!c.name.empty() && std::none_of(unique.begin(), unique.end(),
                                            [&c](const UiStandInCell& u) { return u.name == c.name; }))
            unique.push_back(c);
    return unique;
}

std::shared_ptr<UiAtlas> atlasOf(const std::string& name, const Sheet& sheet)
{
    auto atlas = std::make_shared<UiAtlas>(name);
    for (const UiSpriteData& d : sheet.sprites)
        atlas->AddSprite(d);
    atlas->SetTexture(sheet.texture);
    return atlas;
}
} // namespace

std::shared_ptr<UiAtlas> CreatePaintedAtlas(const std::string& name, const std::vector<UiStandInCell>& cells,
                                            const PaintTable& table, const IconSet& icons)
{
    PainterOf painterOf = [&table, &icons](const UiStandInCell& c)
    { return [c, &table, &icons] { return paintCell(c, table, icons).image; }; };
    return atlasOf(name, *paintSheet(uniqueCells(cells), table, icons, painterOf));
}

std::shared_ptr<UiAtlas> CreateStandInAtlas(const std::string& name, const std::vector<UiStandInCell>& cells)
{
    if (PaintKit::Labels())
        return UiAtlas::CreateStandInCells(name, cells);
    std::shared_ptr<const PaintTable> table = PaintKit::Table();
    std::vector<UiStandInCell> unique = uniqueCells(cells);
    std::string key;
    for (const UiStandInCell& c : unique)
        key += c.name + " " + std::to_string(c.width) + " " + std::to_string(c.height) + "\n";
    // Every stand-in atlas of the same cells shares one sheet, painted once.
    std::lock_guard lock(sheetMutex);
    for (const CachedSheet& cached : cache)
        if (cached.table == table && cached.key == key)
            return atlasOf(name, *cached.sheet);
    std::shared_ptr<const IconSet> icons = IconSet::ForTable(table);
    // A picture painted later keeps the table and icons it is painted from.
    PainterOf painterOf = [table, icons](const UiStandInCell& c)
    { return [c, table, icons] { return paintCell(c, *table, *icons).image; }; };
    cache.push_back({table, key, paintSheet(unique, *table, *icons, painterOf)});
    // The painters' sprites are gone, from arenas of threads that paint no more.
    ReturnFreeMemory();
    return atlasOf(name, *cache.back().sheet);
}

size_t PaintedAtlasBytes()
{
    std::lock_guard lock(sheetMutex);
    size_t bytes = 0;
    for (const CachedSheet& c : cache)
        bytes += c.sheet->bytes;
    return bytes;
}

} // namespace qg
