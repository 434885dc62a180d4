#include "engine/ui/base/ui_resources.h"

#include "engine/assets/image.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_painted_atlas.h"

#include <fstream>
#include <sstream>

namespace qg
{

std::shared_ptr<UiAtlas> ParseAtlas(const std::string& name, const std::string& text,
                                    const std::string& folder)
{
    auto atlas = std::make_shared<UiAtlas>(name);
    std::shared_ptr<Image> image;
    std::vector<UiSpriteData> sprites;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        ++number;
        std::istringstream words(line);
        std::string keyword;
        // Skipped lines are still counted, so a warning gives the line's true place in the text.
        if (!(words >> keyword) || keyword[0] == '#')
            continue;
        if (keyword == "texture")
        {
            std::string file;
            words >> file;
            // A later texture line replaces the picture, and an unreadable one leaves none, which
            // fails the whole atlas unless another line loads one.
            image = Image::LoadFile(std::filesystem::path(folder) / file);
            if (!image)
                LogWarning("Atlas " + name + ": picture " + file + " cannot be read");
            continue;
        }
        UiSpriteData d;
        if (keyword != "sprite" || !(words >> d.name >> d.rect.x >> d.rect.y >> d.rect.z >> d.rect.w) ||
            d.rect.z <= 0 || d.rect.w <= 0)
        {
            LogWarning("Atlas " + name + ": line " + std::to_string(number) + " is not understood");
            continue;
        }
        // The border is optional: this read is not checked, so a sprite line may end after its
        // height.
        words >> d.border.x >> d.border.y >> d.border.z >> d.border.w;
        sprites.push_back(d);
    }
    if (!image)
    {
        LogWarning("Atlas " + name + " has no picture");
        return nullptr;
    }
    // The flip needs the picture's height, so it waits until all lines are read, and the texture
    // line may follow the sprites. In a picture 256 high, a sprite at y 10 with height 30 moves to
    // 256 - 10 - 30 = 216.
    for (UiSpriteData& d : sprites)
    {
        // From the top-left of the picture to the texture's bottom-left.
        d.rect.y = float(image->Height()) - d.rect.y - d.rect.w;
        atlas->AddSprite(d);
    }
    auto texture = Texture::FromImage(*image);
    texture->SetName(name);
    texture->SetWrap(TextureWrap::Clamp);
    atlas->SetTexture(texture);
    return atlas;
}

void RegisterUiResources(ResourceStore& store)
{
    store.RegisterLoader<UiAtlas>(
        {"atlas", "atlases", {".atlas"}},
        [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<UiAtlas>
        {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            return ParseAtlas(path, text.str(), file.parent_path().string());
        },
        [&store](const std::string& path)
        {
            std::vector<UiStandInCell> cells;
            if (auto list = store.ResolveFile("ui/standin_sprites", {".txt"}))
                cells = UiAtlas::ReadCellList(list->string());
            else
                LogWarning("No sprite name list for the stand-in atlas " + path);
            return CreateStandInAtlas(path, cells);
        });
}

std::shared_ptr<UiAtlas> LoadAtlas(const std::string& path)
{
    if (auto atlas = UiAtlas::Find(path))
        return atlas;
    ResourceStore& store = ResourceStore::Instance();
    if (!store.HasLoader<UiAtlas>())
        RegisterUiResources(store);
    return store.Load<UiAtlas>(path);
}

} // namespace qg
