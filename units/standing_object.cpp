#include "units/standing_object.h"

#include "engine/scene/transform.h"

#include <cmath>
#include "world/pathfinder.h"

namespace qg
{

std::atomic<int> StandingObject::nextId{1};

StandingObject::StandingObject() : id(nextId++) {}

float StandingObject::Heading() const
{
    const Transform* t = GetTransform();
    if (!t)
        return 0.0f;
    // Rounded to a thousandth of a degree, so that a unit turned to 45 reads
    // 45 and not 45.00001 after the quaternion round trip.
    return Repeat360(std::round(YawOf(t->Forward()) * 1000.0f) / 1000.0f);
}

void StandingObject::OnDestroy()
{
    if (Pathfinder* pathfinder = Pathfinder::Active())
        pathfinder->RemoveRequestsOf(this);
}

bool StandingObject::tileIsFreeCondition(const Tile&) const
{
    return true;
}

} // namespace qg
