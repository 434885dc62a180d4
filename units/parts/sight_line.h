#pragma once

#include "engine/core/maths.h"

#include <cstdint>
#include <optional>

namespace qg
{

class GameObject;

// The segment a unit looks along to see its target, and what may block it.
struct SightLine
{
    Vec3 from{0.0f};
    Vec3 to{0.0f};
    const GameObject* target = nullptr;
    uint32_t layerMask = ~0u;

    // Whether the first collider on the segment is the target's.
    bool Clear() const;
    // Leaves the physics world as Clear would, without the cast. A cast
    // syncs the moved colliders first, and when they sync decides the
    // broadphase's order of pairs: a check that finds it needs no answer
    // still syncs where it used to cast.
    void SkipCast() const;
};

// Whether there is a line and it is clear. When not asked, false without a
// cast, the line's cast skipped as SkipCast says.
bool SeesAlong(const std::optional<SightLine>& line, bool asked = true);

} // namespace qg
