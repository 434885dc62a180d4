#pragma once

#include "engine/core/color.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qg
{

// How one sprite of the painted kit looks. Sizes are in interface units; the
// picture is painted at `scale` pixels per unit so it stays crisp on screen.
struct PaintStyle
{
    std::string kind = "panel";         // the shape; see KitPainter
    std::string face = "normal";        // a face of PaintPalette
    std::string icon;                   // a name of the icon set
    std::string variant;                // a shape's option (an arrow's direction, a picture's act)
    std::string subject;                // a picture's icon
    Color tint{0.0f, 0.0f, 0.0f, 0.0f}; // alpha 0: the kind's own colour
    float width = 64.0f;
    float height = 64.0f;
    float scale = 2.0f;
};

// The palette of one act's landscapes.
struct ActScheme
{
    std::string name;
    std::string land = "hills"; // dunes, forest, stronghold, ice
    Color skyTop{0.2f, 0.3f, 0.5f};
    Color skyBottom{0.8f, 0.7f, 0.5f};
    Color light{1.0f, 0.9f, 0.7f};
    Color far{0.5f, 0.5f, 0.55f};
    Color near{0.1f, 0.1f, 0.12f};
};

// The game's choices for the painted kit, read from an XML table:
//   <paint>
//     <act name land skyTop skyBottom light far near/>      colours as "rrggbb[aa]"
//     <sprite name kind face icon variant subject tint width height scale/>
//     <picture path|prefix act subject width height scale/>   texture stand-ins
//   </paint>
class PaintTable
{
public:
    // Empty (logged) when the file cannot be read or parsed.
    static std::shared_ptr<const PaintTable> Load(const std::string& file);
    static std::shared_ptr<const PaintTable> Parse(const std::string& text, const std::string& source);

    const PaintStyle* Sprite(const std::string& name) const;
    // The picture style of a texture path (exact, else the longest prefix), else null.
    const PaintStyle* Picture(const std::string& path) const;
    // The named act, else the first, else a neutral one.
    const ActScheme& Act(const std::string& name) const;
    size_t SpriteCount() const { return sprites.size(); }
    // Every icon the styles show (their icon and subject names).
    std::set<std::string> IconNames() const;

private:
    std::map<std::string, PaintStyle> sprites;
    std::map<std::string, PaintStyle> pictures;
    std::vector<std::pair<std::string, PaintStyle>> prefixes;
    std::map<std::string, ActScheme> acts;
    std::string firstAct;
};

} // namespace qg
