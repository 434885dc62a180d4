/*
 * Limits the capsule's axis to 0..2, so 5 becomes 2, before signalling the change.
 */
#include "engine/physics/capsule_collider.h"

namespace qg
{

void CapsuleCollider::SetDirection(int axis)
{
    direction = glm::clamp(axis, 0, 2);
    shapeChanged();
}

} // namespace qg
