#pragma once

#include "engine/ui/base/ui_widget.h"

#include <memory>
#include <string>

namespace qg
{

class Texture;
class UiAtlas;
struct UiSpriteData;

enum class UiSpriteType
{
    Simple,
    Sliced, // corners keep their pixel size, edges and centre stretch
    Tiled,  // the sprite repeats at its pixel size
    Filled  // a part shown by fillAmount
};

enum class UiFillDirection
{
    Horizontal, // from the left (from the right when inverted)
    Radial360   // clockwise from the top (counter-clockwise when inverted)
};

// A sprite of an atlas by name. A name the atlas lacks shows a magenta
// placeholder (the atlas logs it once).
class UiSprite : public UiWidget
{
public:
    QG_COMPONENT(UiSprite)

    std::shared_ptr<UiAtlas> atlas;
    std::string spriteName;
    UiSpriteType type = UiSpriteType::Simple;
    UiFillDirection fillDirection = UiFillDirection::Horizontal;
    float fillAmount = 1.0f;
    bool invert = false;

    static constexpr Color PLACEHOLDER_COLOR{1.0f, 0.0f, 1.0f, 1.0f};

    // Null when the atlas lacks the name.
    const UiSpriteData* Data() const;
    // The texture the sprite's rect lies in: the atlas's, or the picture's
    // own, painted now unless it is held already; null without a sprite.
    std::shared_ptr<Texture> ShownTexture();
    void Fill(UiGeometry& out) override;
    // A hidden sprite lets its picture go.
    void OnDisable() override;
    void MakePixelPerfect() override;

    // A new sprite object under parent (pixel-perfect when the name is known).
    static UiSprite* Add(Transform& parent, std::shared_ptr<UiAtlas> atlas, const std::string& spriteName);

private:
    // The own texture of the picture shown, held while the sprite shows it.
    std::shared_ptr<Texture> picture;

    std::shared_ptr<Texture> textureOf(const UiSpriteData* d);
    void fillSimple(UiGeometry& out, const Vec2& uvMin, const Vec2& uvMax, const Color& c) const;
    void fillSliced(UiGeometry& out, const UiSpriteData& d, const Vec2& texSize, const Color& c) const;
    void fillTiled(UiGeometry& out, const UiSpriteData& d, const Vec2& uvMin, const Vec2& uvMax,
                   const Color& c) const;
    void fillHorizontal(UiGeometry& out, const Vec2& uvMin, const Vec2& uvMax, const Color& c) const;
    void fillRadial(UiGeometry& out, const Vec2& uvMin, const Vec2& uvMax, const Color& c) const;
    // A stand-in's name over it.
    void fillLabel(UiGeometry& out, const UiSpriteData& d, const Vec2& texSize, const Color& c) const;
};

} // namespace qg
