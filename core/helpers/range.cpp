#include "core/helpers/range.h"

#include "engine/core/random.h"

namespace qg
{

int Range::randomInt() const
{
    return Random::Global().Range(int(min), int(max + 1.0f));
}

Vec3 Range3::random() const
{
    Random& r = Random::Global();
    // Separate statements: the draw order is part of what a seed produces.
    float x = r.Range(min.x, max.x);
    float y = r.Range(min.y, max.y);
    float z = r.Range(min.z, max.z);
    return {x, y, z};
}

} // namespace qg
