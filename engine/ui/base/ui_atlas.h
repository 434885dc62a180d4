#pragma once

#include "engine/core/maths.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qg
{

class Texture;
class UiPicture;

struct UiSpriteData
{
    std::string name;
    Vec4 rect{0.0f};   // x, y (from the bottom), width, height in texture pixels
    Vec4 border{0.0f}; // left, bottom, right, top in pixels (sliced sprites)
    // Stand-ins only: where the name is written (x, y, width, height), drawn
    // once at its pixel size over the sprite however it is stretched.
    Vec4 label{0.0f};
    // Painted at this many pixels per interface unit: borders and the
    // pixel-perfect size are rect and border divided by it.
    float pixelsPerUnit = 1.0f;
    // A large picture with a texture of its own, which rect then lies in;
    // null for a sprite on the atlas's texture.
    std::shared_ptr<UiPicture> picture = nullptr;
};

// One cell of a stand-in atlas; a size of 0 takes the atlas's cell size.
struct UiStandInCell
{
    std::string name;
    int width = 0;
    int height = 0;
};

// A texture holding many sprites, found by name (case sensitive). An atlas
// with a replacement forwards every lookup to it, so screens can refer to a
// reference atlas and be switched to another set of art at once.
class UiAtlas
{
public:
    explicit UiAtlas(std::string name);

    const std::string& Name() const { return name; }

    // The atlas lookups end at (itself when there is no replacement).
    const UiAtlas& Resolved() const;
    void SetReplacement(std::shared_ptr<UiAtlas> atlas);
    const std::shared_ptr<UiAtlas>& Replacement() const { return replacement; }

    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    // Of the resolved atlas.
    const std::shared_ptr<Texture>& GetTexture() const { return Resolved().texture; }
    void AddSprite(UiSpriteData sprite);
    // Null for an unknown name, with one warning per atlas and name.
    const UiSpriteData* GetSprite(const std::string& spriteName) const;
    bool HasSprite(const std::string& spriteName) const;
    std::vector<std::string> SpriteNames() const;

    // An atlas of stand-ins: one cell per name with a frame and a border for
    // slicing, and the name written apart from the cell (its label).
    // A cell smaller than the atlas's keeps its own size, so pixel-perfect
    // sprites of it come out at that size.
    static std::shared_ptr<UiAtlas> CreateStandInCells(const std::string& name,
                                                       const std::vector<UiStandInCell>& cells,
                                                       int cellWidth = 64, int cellHeight = 64,
                                                       int border = 8);
    static std::shared_ptr<UiAtlas> CreateStandIn(const std::string& name,
                                                  const std::vector<std::string>& names, int cellWidth = 64,
                                                  int cellHeight = 64, int border = 8);
    // The stand-in atlas of the cells in a list file.
    static std::shared_ptr<UiAtlas> LoadStandIn(const std::string& name, const std::string& listFile);
    // Cells one a line, a name with an optional width and height ('#' starts
    // a comment); empty (logged) when the file cannot be read.
    static std::vector<UiStandInCell> ReadCellList(const std::string& file);
    // The names of ReadCellList.
    static std::vector<std::string> ReadNameList(const std::string& file);

    // Atlases by name, for scene files and screens.
    static void Register(std::shared_ptr<UiAtlas> atlas);
    static std::shared_ptr<UiAtlas> Find(const std::string& name);

private:
    std::string name;
    std::shared_ptr<Texture> texture;
    std::map<std::string, UiSpriteData> sprites;
    std::shared_ptr<UiAtlas> replacement;
    mutable std::set<std::string> warned;
};

} // namespace qg
