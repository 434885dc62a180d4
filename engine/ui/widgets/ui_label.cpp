#include "engine/ui/widgets/ui_label.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_font.h"

#include <cmath>

namespace qg
{

UiLabel::UiLabel() : font(UiFont::Reference("Fonts/Roboto"))
{
    pivot = UiPivot::Center;
}

const UiTextLayout& UiLabel::Layout() const
{
    UiFont& f = (font ? *font : *UiFont::Bitmap()).Resolved();
    float scaleX = GetTransform() ? std::abs(GetTransform()->LocalScale().x) : 1.0f;
    float maxWidth = lineWidth > 0.0f && scaleX > 0.0f ? lineWidth / scaleX : 0.0f;
    Color c = GetGameObject() ? FinalColor() : color;
    if (!cache.valid || cache.text != text || cache.font != &f || cache.maxWidth != maxWidth ||
        !(cache.color == c) || cache.encoding != supportEncoding)
    {
        cache.layout = UiTextLayout::Build(ParseMarkup(text, c, supportEncoding), f, maxWidth);
        cache.valid = true;
        cache.text = text;
        cache.font = &f;
        cache.maxWidth = maxWidth;
        cache.color = c;
        cache.encoding = supportEncoding;
    }
    return cache.layout;
}

Vec2 UiLabel::RelativeSize() const
{
    return Layout().size;
}

Vec2 UiLabel::PrintedSize() const
{
    return RelativeSize() * Size();
}

Vec2 UiLabel::LocalMin() const
{
    return -PivotOffset(pivot) * RelativeSize();
}

Vec2 UiLabel::LocalMax() const
{
    return (Vec2(1.0f) - PivotOffset(pivot)) * RelativeSize();
}

void UiLabel::Fill(UiGeometry& out)
{
    UiFont& f = (font ? *font : *UiFont::Bitmap()).Resolved();
    const UiTextLayout& layout = Layout();
    if (layout.glyphs.empty())
        return;
    out.texture = f.GetTexture();
    Vec2 pv = PivotOffset(pivot);
    Vec2 origin = -pv * layout.size; // bottom-left of the text block
    float top = origin.y + layout.size.y;
    float baseline = f.Baseline();
    for (const UiTextLayout::Glyph& g : layout.glyphs)
    {
        const UiFont::Glyph& glyph = f.GetGlyph(g.codepoint);
        if (glyph.size.x <= 0.0f || glyph.size.y <= 0.0f)
            continue;
        // Lines align to the pivot's side within the block.
        float lineOffset = (layout.size.x - layout.lineWidths[size_t(g.line)]) * pv.x;
        Vec2 pen(origin.x + lineOffset + g.x, top - float(g.line) - baseline);
        Vec2 lo = pen + glyph.offset;
        out.AddRect(lo, lo + glyph.size, glyph.uvMin, glyph.uvMax, g.color);
    }
}

void UiLabel::MakePixelPerfect()
{
    UiWidget::MakePixelPerfect();
    Transform* t = GetTransform();
    Vec3 s = t->LocalScale();
    t->SetLocalScale({std::round(s.x), std::round(s.y), 1.0f});
}

UiLabel* UiLabel::Add(Transform& parent, const std::string& value, float height)
{
    World* world = parent.GetGameObject()->GetWorld();
    if (!world)
        return nullptr;
    GameObject* o = world->CreateObject("Label", &parent);
    o->SetLayer(parent.GetGameObject()->Layer());
    o->GetTransform().SetLocalScale({height, height, 1.0f});
    auto* label = o->AddComponent<UiLabel>();
    label->SetText(value);
    return label;
}

} // namespace qg
