/*
 * Answers whether a unit sees its target by a single linecast.
 */
#include "units/parts/sight_line.h"

#include "engine/physics/physics.h"

namespace qg
{

bool SightLine::Clear() const
{
    RaycastHit hit;
    // A segment that hits nothing is not clear: the target's own collider must be hit, so
    // layerMask has to include its layer.
    return Physics::Linecast(from, to, hit, layerMask) && hit.Object() == target;
}

void SightLine::SkipCast() const
{
    // A cast of no length syncs nothing either.
    if (glm::length(to - from) > 0.0f)
        Physics::SyncTransforms();
}

bool SeesAlong(const std::optional<SightLine>& line, bool asked)
{
    if (!line)
        return false;
    if (asked)
        return line->Clear();
    line->SkipCast();
    return false;
}

} // namespace qg
