/*
 * Turns an atlas entry into coloured quads covering the widget's rectangle. Fill looks the entry
 * up by name, settles its texture, converts the pixel rect to texture coordinates and passes them
 * to the builder chosen by type; types other than Filled then get the entry's label on top.
 * Corners lie in the widget's unit space between LocalMin and LocalMax, so pixel lengths are
 * divided by Size() first. The picture member is kept between calls and holds a picture's own
 * texture until the sprite is disabled or stops showing a picture.
 */
#include "engine/ui/widgets/ui_sprite.h"

#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_picture.h"

#include <algorithm>
#include <cmath>

namespace qg
{

const UiSpriteData* UiSprite::Data() const
{
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::shared_ptr<Texture> UiSprite::ShownTexture()
{
    return textureOf(Data());
}

// Also updates the held picture: an entry without one releases the texture held before. A non-null
// d must come from Data(), which guarantees that atlas is set.
std::shared_ptr<Texture> UiSprite::textureOf(const UiSpriteData* d)
{
    if (!d || !d->picture)
    {
        picture.reset();
        return d ? atlas->GetTexture() : nullptr;
    }
    picture = d->picture->GetTexture();
    return picture;
}

void UiSprite::OnDisable()
{
    // Drops just this sprite's share of the texture; the next Fill asks the picture for it again.
    picture.reset();
}

void UiSprite::Fill(UiGeometry& out)
{
    Color c = FinalColor();
    const UiSpriteData* d = Data();
    std::shared_ptr<Texture> texture = textureOf(d);
    if (!d || !texture)
    {
        out.texture = Texture::White();
        // Takes the alpha of the final colour, so the placeholder fades along with the widget.
        Color p = PLACEHOLDER_COLOR;
        p.a = c.a;
        fillSimple(out, {0, 0}, {1, 1}, p);
        return;
    }
    out.texture = texture;
    // A picture's rect is in its nominal size, whatever size it was painted at.
    Vec2 texSize = d->picture ? Vec2(float(d->picture->Width()), float(d->picture->Height()))
                              : Vec2(float(texture->Width()), float(texture->Height()));
    // A rect starting at 64 and 32 wide in a texture 256 wide runs from 0.25 to 0.375.
    Vec2 uvMin = Vec2(d->rect.x, d->rect.y) / texSize;
    Vec2 uvMax = Vec2(d->rect.x + d->rect.z, d->rect.y + d->rect.w) / texSize;
    switch (type)
    {
    case UiSpriteType::Simple:
        fillSimple(out, uvMin, uvMax, c);
        break;
    case UiSpriteType::Sliced:
        fillSliced(out, *d, texSize, c);
        break;
    case UiSpriteType::Tiled:
        fillTiled(out, *d, uvMin, uvMax, c);
        break;
    case UiSpriteType::Filled:
        if (fillDirection == UiFillDirection::Horizontal)
            fillHorizontal(out, uvMin, uvMax, c);
        else
            fillRadial(out, uvMin, uvMax, c);
        break;
    }
    if (type != UiSpriteType::Filled)
        fillLabel(out, *d, texSize, c);
}

void UiSprite::fillLabel(UiGeometry& out, const UiSpriteData& d, const Vec2& texSize, const Color& c) const
{
    Vec2 size = glm::abs(Size());
    // Also keeps the divisions by the label's and the widget's size below away from zero.
    if (d.label.z <= 0 || d.label.w <= 0 || size.x <= 0 || size.y <= 0)
        return;
    // At its pixel size in the top-left corner, clear of a label centred on
    // the sprite; shrunk and centred in a smaller sprite.
    const float inset = 3.0f;
    // A 40 by 10 label in a 20 by 20 sprite gets fit 0.5 and half extents of 0.5 and 0.125, so it
    // spans the full width without being distorted.
    float fit = std::min({1.0f, size.x / d.label.z, size.y / d.label.w});
    Vec2 half = Vec2(d.label.z, d.label.w) * fit / size * 0.5f;
    Vec2 centre = (LocalMin() + LocalMax()) * 0.5f;
    // The corner is used when the label fits with the inset on both sides; otherwise the centre
    // set above stands.
    if (d.label.z + 2.0f * inset <= size.x && d.label.w + 2.0f * inset <= size.y)
        centre = Vec2(LocalMin().x, LocalMax().y) + Vec2(inset / size.x + half.x, -inset / size.y - half.y);
    Vec2 uvMin = Vec2(d.label.x, d.label.y) / texSize;
    Vec2 uvMax = Vec2(d.label.x + d.label.z, d.label.y + d.label.w) / texSize;
    out.AddRect(centre - half, centre + half, uvMin, uvMax, c);
}

void UiSprite::fillSimple(UiGeometry& out, const Vec2& uvMin, const Vec2& uvMax, const Color& c) const
{
    out.AddRect(LocalMin(), LocalMax(), uvMin, uvMax, c);
}

void UiSprite::fillSliced(UiGeometry& out, const UiSpriteData& d, const Vec2& texSize, const Color& c) const
{
    // The lower bound keeps a widget of zero size from dividing by zero below.
    Vec2 size = glm::max(glm::abs(Size()), Vec2(1e-4f));
    // Borders in the widget's unit space; shrunk when they do not fit.
    float bl = d.border.x, bb = d.border.y, br = d.border.z, bt = d.border.w;
    const float ppu = std::max(d.pixelsPerUnit, 1e-4f);
    // Borders of 20 and 20 at one pixel per unit in a widget 30 wide give fx 0.75: each side
    // shrinks to 15 and the middle column has no width left.
    float fx = std::min(1.0f, size.x / std::max((bl + br) / ppu, 1e-4f));
    float fy = std::min(1.0f, size.y / std::max((bb + bt) / ppu, 1e-4f));
    Vec2 lo = LocalMin(), hi = LocalMax();
    float xs[4] = {lo.x, lo.x + bl / ppu * fx / size.x, hi.x - br / ppu * fx / size.x, hi.x};
    float ys[4] = {lo.y, lo.y + bb / ppu * fy / size.y, hi.y - bt / ppu * fy / size.y, hi.y};
    // Texture coordinates ignore fx and fy, so a shrunk border still shows its whole picture,
    // squeezed.
    float us[4] = {d.rect.x / texSize.x, (d.rect.x + bl) / texSize.x, (d.rect.x + d.rect.z - br) / texSize.x,
                   (d.rect.x + d.rect.z) / texSize.x};
    float vs[4] = {d.rect.y / texSize.y, (d.rect.y + bb) / texSize.y, (d.rect.y + d.rect.w - bt) / texSize.y,
                   (d.rect.y + d.rect.w) / texSize.y};
    // Nine cells, left to right and bottom to top; those without width or height produce no quad.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                out.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                            c);
}

void UiSprite::fillTiled(UiGeometry& out, const UiSpriteData& d, const Vec2& uvMin, const Vec2& uvMax,
                         const Color& c) const
{
    Vec2 size = glm::abs(Size());
    if (d.rect.z <= 0 || d.rect.w <= 0 || size.x <= 0 || size.y <= 0)
        return;
    // One tile in unit space; at most a few thousand tiles.
    const float ppu = std::max(d.pixelsPerUnit, 1e-4f);
    // A rect 32 wide at one pixel per unit in a widget 100 wide gives a tile of 0.32: three full
    // columns and a fourth showing an eighth of the sprite.
    Vec2 tile(d.rect.z / ppu / size.x, d.rect.w / ppu / size.y);
    // The product is the approximate number of tiles. Above the limit, a single tile is stretched
    // over the widget to bound the number of quads.
    if (1.0f / tile.x * 1.0f / tile.y > 4096.0f)
        tile = Vec2(1.0f);
    Vec2 lo = LocalMin(), hi = LocalMax();
    // The small margin stops accumulated rounding error from adding a sliver of a tile at the far
    // edge.
    for (float y = lo.y; y < hi.y - 1e-5f; y += tile.y)
        for (float x = lo.x; x < hi.x - 1e-5f; x += tile.x)
        {
            Vec2 end(std::min(x + tile.x, hi.x), std::min(y + tile.y, hi.y));
            // The last tile's texture coordinates are cut by the same share as its corners, so it
            // is cropped and not squeezed.
            Vec2 part((end.x - x) / tile.x, (end.y - y) / tile.y);
            out.AddRect({x, y}, end, uvMin, uvMin + (uvMax - uvMin) * part, c);
        }
}

void UiSprite::fillHorizontal(UiGeometry& out, const Vec2& uvMin, const Vec2& uvMax, const Color& c) const
{
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f)
        return;
    Vec2 lo = LocalMin(), hi = LocalMax();
    // Corners and texture coordinates are cut by the same share, so a changing fillAmount uncovers
    // the picture without stretching it.
    if (!invert)
        out.AddRect(lo, {lo.x + (hi.x - lo.x) * f, hi.y}, uvMin, {uvMin.x + (uvMax.x - uvMin.x) * f, uvMax.y},
                    c);
    else
        out.AddRect({hi.x - (hi.x - lo.x) * f, lo.y}, hi, {uvMax.x - (uvMax.x - uvMin.x) * f, uvMin.y}, uvMax,
                    c);
}

namespace
{
// The point of the unit square's edge seen from its centre at an angle in
// degrees clockwise from the top.
Vec2 edgePoint(float degrees)
{
    float r = glm::radians(degrees);
    Vec2 d(std::sin(r), std::cos(r));
    // Dividing by the larger component pushes the direction out to the square's edge: at 45
    // degrees both components equal m, which gives the corner (1, 1).
    float m = std::max(std::abs(d.x), std::abs(d.y));
    return Vec2(0.5f) + d * (0.5f / m);
}
} // namespace

void UiSprite::fillRadial(UiGeometry& out, const Vec2& uvMin, const Vec2& uvMax, const Color& c) const
{
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f)
        return;
    Vec2 lo = LocalMin(), hi = LocalMax();
    float total = f * 360.0f;
    // Mirrored in x for counter-clockwise.
    auto place = [&](Vec2 t, Vec2& corner, Vec2& uv)
    {
        // Mirrored before both the corner and the texture coordinate are derived, so the sweep
        // turns the other way while the picture keeps its orientation.
        if (invert)
            t.x = 1.0f - t.x;
        corner = lo + (hi - lo) * t;
        uv = uvMin + (uvMax - uvMin) * t;
    };
    // One quad for each quarter turn reached. A fill of 0.4 is 144 degrees: the first quarter
    // takes 90, the second 54, and the third gets 0 and ends the loop.
    for (int k = 0; k < 4; ++k)
    {
        float start = 90.0f * float(k);
        float a = std::clamp(total - start, 0.0f, 90.0f);
        if (a <= 0.0f)
            break;
        // The third point is the square's corner, 45 degrees into the quarter, without which the
        // quad would cut across it. Up to 45 degrees the last two points coincide and the quad
        // becomes a triangle.
        Vec2 pts[4] = {Vec2(0.5f), edgePoint(start), edgePoint(start + std::min(a, 45.0f)),
                       edgePoint(start + a)};
        UiQuad q;
        for (int i = 0; i < 4; ++i)
            place(pts[i], q.corners[i], q.uvs[i]);
        q.color = c;
        out.quads.push_back(q);
    }
}

void UiSprite::MakePixelPerfect()
{
    // The base runs first because the scale set below replaces whatever scale it leaves; without a
    // known sprite its result stands.
    UiWidget::MakePixelPerfect();
    if (const UiSpriteData* d = Data())
        GetTransform()->SetLocalScale({d->rect.z / std::max(d->pixelsPerUnit, 1e-4f),
                                       d->rect.w / std::max(d->pixelsPerUnit, 1e-4f), 1.0f});
}

UiSprite* UiSprite::Add(Transform& parent, std::shared_ptr<UiAtlas> atlas, const std::string& spriteName)
{
    World* world = parent.GetGameObject()->GetWorld();
    if (!world)
        return nullptr;
    GameObject* o = world->CreateObject("Sprite", &parent);
    // The new object takes over the parent's layer.
    o->SetLayer(parent.GetGameObject()->Layer());
    auto* sprite = o->AddComponent<UiSprite>();
    sprite->atlas = std::move(atlas);
    sprite->spriteName = spriteName;
    // Comes after the atlas and name are set, since the size is looked up through Data().
    sprite->MakePixelPerfect();
    return sprite;
}

} // namespace qg
