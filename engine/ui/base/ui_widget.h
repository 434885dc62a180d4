#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/ui/base/ui_pivot.h"

#include <memory>
#include <vector>

namespace qg
{

class Texture;
class UiPanel;

// One textured quad of a widget, corners in the widget's local space
// (bottom-left, bottom-right, top-right, top-left).
struct UiQuad
{
    Vec2 corners[4];
    Vec2 uvs[4];
    Color color;
};

struct UiGeometry
{
    std::shared_ptr<Texture> texture; // white when none
    std::vector<UiQuad> quads;

    void AddRect(const Vec2& min, const Vec2& max, const Vec2& uvMin, const Vec2& uvMax, const Color& color);
};

// Base of everything the interface draws. A widget's size is its
// transform's local scale: its rectangle spans one unit of its own space,
// placed around the transform's position by the pivot. Depth is the world
// z: lower z lies in front, for drawing and for hits alike.
class UiWidget : public Component
{
public:
    Color color = Color::White();
    UiPivot pivot = UiPivot::Center;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The rectangle in the widget's own space (before its scale).
    virtual Vec2 LocalMin() const;
    virtual Vec2 LocalMax() const;
    // The size in the units of the parent's space (the local scale's x and y).
    Vec2 Size() const;

    // Quads to draw this frame, in local space; colour includes the alpha.
    virtual void Fill(UiGeometry& out) = 0;
    // Sets the scale to the natural pixel size of what it shows.
    virtual void MakePixelPerfect();

    // The nearest panel above (or on) the widget, if any.
    UiPanel* Panel() const;
    // Colour with the panel's alpha applied.
    Color FinalColor() const;
};

} // namespace qg
