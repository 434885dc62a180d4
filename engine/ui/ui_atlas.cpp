#include "engine/ui/ui_atlas.h"

#include "engine/assets/image.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace qg
{

UiAtlas::UiAtlas(std::string name) : name(std::move(name)) {}

const UiAtlas& UiAtlas::Resolved() const
{
    const UiAtlas* a = this;
    // A chain longer than this is a loop.
    for (int i = 0; i < 16 && a->replacement; ++i)
        a = a->replacement.get();
    return *a;
}

// An atlas set to replace itself ends up with no replacement. Longer loops are accepted here and
// cut off by the hop limit in Resolved.
void UiAtlas::SetReplacement(std::shared_ptr<UiAtlas> atlas)
{
    if (atlas.get() == this)
        atlas.reset();
    replacement = std::move(atlas);
}

void UiAtlas::AddSprite(UiSpriteData sprite)
{
    // The key is copied first because the move below empties sprite.name. A sprite already stored
    // under the name is overwritten.
    std::string key = sprite.name;
    sprites[key] = std::move(sprite);
}

const UiSpriteData* UiAtlas::GetSprite(const std::string& spriteName) const
{
    const UiAtlas& a = Resolved();
    auto it = a.sprites.find(spriteName);
    if (it != a.sprites.end())
        return &it->second;
    // The insert succeeds once per name, so a widget asking every frame logs one warning. The set
    // belongs to the resolved atlas, and an empty name stays silent.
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
    auto atlas = std::make_shared<UiAtlas>(name);
    // Drops empty and repeated names but keeps the order of the list, which decides the cell each
    // name gets.
    std::vector<std::string> unique;
    for (const std::string& n : names)
        if (!n.empty() && std::find(unique.begin(), unique.end(), n) == unique.end())
            unique.push_back(n);
    int count = std::max<int>(1, int(unique.size()));
    // A near-square grid: 5 names give 3 columns and (5 + 2) / 3 = 2 rows. The minimum of 1 keeps
    // the image from being empty when there are no names.
    int columns = std::max(1, int(std::ceil(std::sqrt(double(count)))));
    int rows = (count + columns - 1) / columns;

    // The labels lie in shelves below the cells, one text line each.
    const int labelHeight = Image::TextHeight() + 2;
    // Widened to the longest label, so that any label fits on a shelf of its own.
    int width = columns * cellWidth;
    for (const std::string& n : unique)
        width = std::max(width, Image::TextWidth(n) + 2);
    std::vector<Vec2> labelAt; // top-left, image rows from the top
    int shelfX = 0, shelfY = rows * cellHeight;
    for (const std::string& n : unique)
    {
        int w = Image::TextWidth(n) + 2;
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
        int cx = int(i % size_t(columns)) * cellWidth;
        int cyTop = int(i / size_t(columns)) * cellHeight; // image rows run from the top
        // A fill of its own from the name and a lighter frame.
        size_t h = std::hash<std::string>{}(unique[i]);
        // 8633 is 97 * 89, so each channel uses a different part of the hash. The channels stay
        // from 0.25 to below 0.75, darker than the frame.
        Color fill(0.25f + float(h % 97) / 97.0f * 0.5f, 0.25f + float((h / 97) % 89) / 89.0f * 0.5f,
                   0.25f + float((h / 8633) % 83) / 83.0f * 0.5f, 1.0f);
        image.FillRect(cx, cyTop, cellWidth, cellHeight, Color(0.95f, 0.95f, 0.95f, 1.0f));
        int inset = std::max(1, border / 4);
        image.FillRect(cx + inset, cyTop + inset, cellWidth - 2 * inset, cellHeight - 2 * inset, fill);

        int lx = int(labelAt[i].x), ly = int(labelAt[i].y);
        int lw = Image::TextWidth(unique[i]) + 2;
        image.FillRect(lx, ly, lw, labelHeight, Color(0.95f, 0.95f, 0.95f, 0.7f));
        image.DrawText(lx + 1, ly + 1, unique[i], Color::Black());

        UiSpriteData data;
        data.name = unique[i];
        // Texture rows run from the bottom.
        float yBottom = float(image.Height() - cyTop - cellHeight);
        data.rect = {float(cx), yBottom, float(cellWidth), float(cellHeight)};
        data.border = Vec4(float(border));
        data.label = {float(lx), float(image.Height() - ly - labelHeight), float(lw), float(labelHeight)};
        atlas->AddSprite(std::move(data));
    }
    auto texture = Texture::FromImage(image);
    texture->SetName(name);
    texture->SetWrap(TextureWrap::Clamp);
    atlas->SetTexture(texture);
    return atlas;
}

std::shared_ptr<UiAtlas> UiAtlas::LoadStandIn(const std::string& atlasName, const std::string& listFile)
{
    // An unreadable list comes back empty, which still gives an atlas with a texture but no
    // sprites.
    return CreateStandIn(atlasName, ReadNameList(listFile));
}

std::vector<std::string> UiAtlas::ReadNameList(const std::string& file)
{
    std::vector<std::string> out;
    std::ifstream in(file);
    if (!in)
    {
        LogWarning("Cannot read the sprite name list " + file);
        return out;
    }
    std::string line;
    while (std::getline(in, line))
    {
        // Cuts the comment before trimming, so "icon # big" gives "icon" and a line with just a
        // comment gives nothing. Trimming \r handles files with Windows line ends.
        auto hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        auto first = line.find_first_not_of(" \t\r");
        auto last = line.find_last_not_of(" \t\r");
        if (first != std::string::npos)
            out.push_back(line.substr(first, last - first + 1));
    }
    return out;
}

namespace
{
std::map<std::string, std::shared_ptr<UiAtlas>>& registry()
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::string, std::shared_ptr<UiAtlas>> atlases;
    return atlases;
}
} // namespace

// The table shares ownership, keeping an atlas alive until another is registered under its name.
// Null is ignored.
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
