#pragma once

#include "engine/core/maths.h"

#include <optional>

namespace qg
{

class GameObject;

// Axis-aligned box.
struct Bounds
{
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    static Bounds FromCenterSize(const Vec3& center, const Vec3& size)
    {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(const Vec3& point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other)
    {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
    // The box around this one after transforming its eight corners.
    Bounds Transformed(const Mat4& matrix) const;
};

// Implemented by collider components so that a template's collision extent
// can be read without this module knowing the collider types.
class BoundsProvider
{
public:
    virtual ~BoundsProvider() = default;
    virtual bool IsTrigger() const = 0;
    // In the space of the object that holds the component.
    virtual Bounds LocalBounds() const = 0;
};

// The box around every non-trigger BoundsProvider of root and its children
// (inactive ones included), in the space root's own transform places it in;
// none when there is no such component.
std::optional<Bounds> ColliderBounds(const GameObject& root);

} // namespace qg
