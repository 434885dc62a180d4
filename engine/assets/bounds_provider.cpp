/*
 * Works out axis-aligned boxes in another space and merges the boxes of an object's solid
 * colliders into one.
 */
#include "engine/assets/bounds_provider.h"

#include "engine/scene/game_object.h"

namespace qg
{

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    Bounds out;
    for (int i = 0; i < 8; ++i)
    {
        // The bits of i choose the corner: i = 5 (binary 101) takes max.x, min.y and max.z.
        Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        // The w of 1 makes the matrix's translation count. The first corner replaces the default
        // box, which would otherwise pull the origin in.
        Vec3 p = Vec3(matrix * Vec4(corner, 1.0f));
        if (i == 0)
            out = {p, p};
        else
            out.Encapsulate(p);
    }
    return out;
}

std::optional<Bounds> ColliderBounds(const GameObject& root)
{
    std::optional<Bounds> total;
    for (BoundsProvider* provider : root.GetComponentsInChildren<BoundsProvider>(true))
    {
        if (provider->IsTrigger())
            continue;
        // BoundsProvider does not derive from Component, so the transform is reached by a
        // cross-cast, which gives null for a provider that is no component.
        auto* component = dynamic_cast<Component*>(provider);
        if (!component || !component->GetTransform())
            continue;
        Bounds b = provider->LocalBounds().Transformed(component->GetTransform()->LocalToWorld());
        if (total)
            total->Encapsulate(b);
        else
            total = b;
    }
    return total;
}

} // namespace qg
