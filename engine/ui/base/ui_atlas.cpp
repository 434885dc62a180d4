#include "engine/ui/base/ui_atlas.h"

#include "engine/assets/image.h"
#include "engine/core/log.h"
#include "engine/render/gpu/texture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace qg
{

UiAtlas::UiAtlas(std::string name) : name(std::move(name)) {}

// Stops after 16 steps, so a loop of replacements still ends, at whichever atlas was reached.
const UiAtlas& UiAtlas::Resolved() const
{
    const UiAtlas* a = this;
    // A chain longer than this is a loop.
    for (int i = 0; i < 16 && a->replacement; ++i)
        a = a->replacement.get();
    return *a;
}

void UiAtlas::SetReplacement(std::shared_ptr<UiAtlas> atlas)
{
    // Only a direct reference to itself is dropped here; longer loops are left to the limit in
    // Resolved.
    if (atlas.get() == this)
        atlas.reset();
    replacement = std::move(atlas);
}

// Adds to this atlas even when a replacement is set, although lookups then read the replacement. A
// sprite of the same name is overwritten.
void UiAtlas::AddSprite(UiSpriteData sprite)
{
    std::string key = sprite.name;
    sprites[key] = std::move(sprite);
}

const UiSpriteData* UiAtlas::GetSprite(const std::string& spriteName) const
{
    const UiAtlas& a = Resolved();
    auto it = a.sprites.find(spriteName);
    if (it != a.sprites.end())
        return &it->second;
    // insert reports true only the first time, so a missing name is logged once per atlas and not
    // at each lookup. An empty name gives null without a warning.
    if (!spriteName.empty() && a.warned.insert(spriteName).second)
        LogWarning("Atlas " + a.name + " has no sprite \"" + spriteName + "\"");
    return nullptr;
}

bool UiAtlas::HasSprite(const std::string& spriteName) const
{
    const UiAtlas& a = Resolved();
    return a.sprites.count(spriteName) != 0;
}

std::vector<std::string> UiAtlas::SpriteNames() const
{
    std::vector<std::string> out;
    for (auto& [key, value] : Resolved().sprites)
        out.push_back(key);
    return out;
}

std::shared_ptr<UiAtlas> UiAtlas::CreateStandIn(const std::string& name,
                                                const std::vector<std::string>& names, int cellWidth,
                                                int cellHeight, int border)
{
    std::vector<UiStandInCell> cells;
    cells.reserve(names.size());
    for (const std::string& n : names)
        cells.push_back({n});
    return CreateStandInCells(name, cells, cellWidth, cellHeight, border);
}

std::shared_ptr<UiAtlas> UiAtlas::CreateStandInCells(const std::string& name,
                                                     const std::vector<UiStandInCell>& cells, int cellWidth,
                                                     int cellHeight, int border)
{
    auto atlas = std::make_shared<UiAtlas>(name);
    // Empty names are dropped, and of repeated names the first cell wins.
    std::vector<UiStandInCell> unique;
    for (const UiStandInCell& c : cells)
        if (!c.name.empty() && std::none_of(unique.begin(), unique.end(),
                                            [&c](const UiStandInCell& u) { return u.name == c.name; }))
            unique.push_back(c);
    // Counting at least one keeps the grid from having no columns when there are no names. Ten
    // names give 4 columns, the root 3.16 rounded up, and (10 + 3) / 4 = 3 rows.
    int count = std::max<int>(1, int(unique.size()));
    int columns = std::max(1, int(std::ceil(std::sqrt(double(count)))));
    int rows = (count + columns - 1) / columns;

    // The labels lie in shelves below the cells, one text line each.
    const int labelHeight = Image::TextHeight() + 2;
    int width = columns * cellWidth;
    // Widened to the longest label, so each label fits on a shelf by itself.
    for (const UiStandInCell& c : unique)
        width = std::max(width, Image::TextWidth(c.name) + 2);
    std::vector<Vec2> labelAt; // top-left, image rows from the top
    int shelfX = 0, shelfY = rows * cellHeight;
    for (const UiStandInCell& c : unique)
    {
        int w = Image::TextWidth(c.name) + 2;
        // With a width of 100, labels of 40 and 50 share a shelf; one of 30 would end at 120 and
        // so starts the next.
        if (shelfX + w > width)
        {
            shelfX = 0;
            shelfY += labelHeight;
        }
        labelAt.emplace_back(float(shelfX), float(shelfY));
        shelfX += w;
    }
    int height = unique.empty() ? rows * cellHeight : shelfY + labelHeight;

    Image image(width, height, Color::Clear());
    for (size_t i = 0; i < unique.size(); ++i)
    {
        const std::string& n = unique[i].name;
        // A size of its own can only make a sprite smaller than the cell; zero means the full
        // cell.
        int w = unique[i].width > 0 ? std::min(unique[i].width, cellWidth) : cellWidth;
        int h = unique[i].height > 0 ? std::min(unique[i].height, cellHeight) : cellHeight;
        int cx = int(i % size_t(columns)) * cellWidth;
        int cyTop = int(i / size_t(columns)) * cellHeight; // image rows run from the top
        // A fill of its own from the name and a lighter frame.
        size_t hash = std::hash<std::string>{}(n);
        // The divisor 8633 is 97 * 89, so each channel uses a different part of the hash. Channels
        // stay between 0.25 and 0.75, darker than the frame.
        Color fill(0.25f + float(hash % 97) / 97.0f * 0.5f, 0.25f + float((hash / 97) % 89) / 89.0f * 0.5f,
                   0.25f + float((hash / 8633) % 83) / 83.0f * 0.5f, 1.0f);
        image.FillRect(cx, cyTop, w, h, Color(0.95f, 0.95f, 0.95f, 1.0f));
        // With a border of 12, a 64 by 64 cell gets a frame of 12 / 4 = 3 pixels; a 20 by 20 cell
        // limits the border to 5 and gets 1.
        int inset = std::max(1, std::min(border, std::min(w, h) / 4) / 4);
        image.FillRect(cx + inset, cyTop + inset, w - 2 * inset, h - 2 * inset, fill);

        int lx = int(labelAt[i].x), ly = int(labelAt[i].y);
        int lw = Image::TextWidth(n) + 2;
        image.FillRect(lx, ly, lw, labelHeight, Color(0.95f, 0.95f, 0.95f, 0.7f));
        image.DrawText(lx + 1, ly + 1, n, Color::Black());

        UiSpriteData data;
        data.name = n;
        // Texture rows run from the bottom.
        float yBottom = float(image.Height() - cyTop - h);
        // In an image 200 high, a sprite of height 64 in the top row gets y = 200 - 0 - 64 = 136.
        data.rect = {float(cx), yBottom, float(w), float(h)};
        // The same border on all four sides, at most a quarter of the shorter side, so opposite
        // borders leave at least half of it for the middle.
        data.border = Vec4(float(std::min(border, std::min(w, h) / 4)));
        data.label = {float(lx), float(image.Height() - ly - labelHeight), float(lw), float(labelHeight)};
        atlas->AddSprite(std::move(data));
    }
    auto texture = Texture::FromImage(image);
    texture->SetName(name);
    texture->SetWrap(TextureWrap::Clamp);
    atlas->SetTexture(texture);
    return atlas;
}

// An unreadable list still gives an atlas, one without sprites, and not null.
std::shared_ptr<UiAtlas> UiAtlas::LoadStandIn(const std::string& atlasName, const std::string& listFile)
{
    return CreateStandInCells(atlasName, ReadCellList(listFile));
}

std::vector<UiStandInCell> UiAtlas::ReadCellList(const std::string& file)
{
    std::vector<UiStandInCell> out;
    std::ifstream in(file);
    if (!in)
    {
        LogWarning("Cannot read the sprite name list " + file);
        return out;
    }
    std::string line;
    while (std::getline(in, line))
    {
        auto hash = line.find('#');
        // Cuts the line at the mark, so a name cannot contain '#'.
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream fields(line);
        UiStandInCell cell;
        if (!(fields >> cell.name))
            continue;
        if (fields >> cell.width >> cell.height)
        {
            // Negative sizes become zero, which stands for the full cell.
            cell.width = std::max(cell.width, 0);
            cell.height = std::max(cell.height, 0);
        }
        else
        {
            // A name alone runs out of input with the width still zero and passes quietly. "button
            // 32" has a width but no height, and "button big" stops before the end of the line, so
            // both are warned about and get the full cell.
            if (cell.width != 0 || !fields.eof())
                LogWarning("Sprite list " + file + ": the size of " + cell.name + " is not two numbers");
            cell.width = cell.height = 0;
        }
        out.push_back(std::move(cell));
    }
    return out;
}

std::vector<std::string> UiAtlas::ReadNameList(const std::string& file)
{
    std::vector<std::string> out;
    for (UiStandInCell& cell : ReadCellList(file))
        out.push_back(std::move(cell.name));
    return out;
}

namespace
{
std::map<std::string, std::shared_ptr<UiAtlas>>& registry()
{
    // Made on first use, so atlases can be registered while other statics are still being
    // initialised.
    static std::map<std::string, std::shared_ptr<UiAtlas>> atlases;
    return atlases;
}
} // namespace

// Null is ignored, and an atlas registered under a name already taken replaces the earlier one.
// The map shares ownership, so a registered atlas stays alive without other holders.
void UiAtlas::Register(std::shared_ptr<UiAtlas> atlas)
{
    if (atlas)
        registry()[atlas->Name()] = atlas;
}

std::shared_ptr<UiAtlas> UiAtlas::Find(const std::string& atlasName)
{
    auto it = registry().find(atlasName);
    return it == registry().end() ? nullptr : it->second;
}

} // namespace qg
