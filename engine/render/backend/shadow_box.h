#pragma once

#include "engine/core/maths.h"

#include <glm/vec2.hpp>

namespace qg
{

// The sun's shadow map's box around the ground a camera looks at, and how
// long it may stay put. A map of a box kept from frame to frame keeps the
// depth of what does not move, and its texels stay where they lie on the
// ground. So the box is fitted with room to spare, as many texels more, and
// kept while the ground in view stays inside it, neither shrinks much nor
// moves off along the light. Receivers are shadowed only over the ground
// the view needs (Range), as if the map were fitted to it every frame.
class ShadowBox
{
public:
    // What the view sees, as the box is fitted to it.
    struct View
    {
        Mat4 viewProjection{1.0f};
        Vec3 cameraPosition{0.0f};
        Vec3 forward{0.0f, 0.0f, 1.0f};
        Vec3 lightDirection{0.0f, -1.0f, 0.0f}; // the way the light travels
        int resolution = 1;                     // texels a side the ground in view is worth
        int maxResolution = 1;                  // never more
    };
    // Share of the ground in view's size spare on each side of a fitted box.
    static constexpr float Slack = 0.04f;

    // The box for this frame: kept if the view still fits it, else moved by
    // whole texels where a box of the same size and depth fits it (Moved and
    // Shift say so), else fitted anew (Moved alone).
    void Update(const View& view);

    // World to the map's clip space.
    const Mat4& Matrix() const { return matrix; }
    // Texels a side.
    int Resolution() const { return resolution; }
    // The part of the map the view needs, in its texture coordinates: min
    // x, y, max x, y.
    const Vec4& Range() const { return range; }
    // Whether the last Update fitted a new box.
    bool Moved() const { return moved; }
    // Texels the last Update moved the box by, when it only moved it (the
    // light's view, the size and the resolution the same); else none.
    const glm::ivec2& Shift() const { return shift; }

private:
    void place(const glm::ivec2& at);

    bool kept = false;
    bool moved = true;
    Vec3 direction{0.0f};
    int baseResolution = 0, maxResolution = 0;
    Mat4 lightView{1.0f};
    Vec2 low{0.0f}, high{0.0f};      // of the kept box in lightView's space
    Vec2 origin{0.0f}, extent{1.0f}; // the fitted box's low corner and size
    glm::ivec2 placed{0}, shift{0};
    Mat4 matrix{1.0f};
    int resolution = 1;
    Vec4 range{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace qg
