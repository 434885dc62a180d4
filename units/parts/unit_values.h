/*
 * Binds template value names to the members that hold them, as function templates so that
 * different body classes can share one list.
 */
#pragma once

#include "engine/assets/component_registry.h"

namespace qg
{

// The template values of a body, and of a moving body.
template <class T> ComponentRegistry::Builder<T> bodyValues(ComponentRegistry::Builder<T> b)
{
    // The builder's type depends on T, so the word template is needed for Field<float> to parse as
    // a call.
    return b.template Field<float>("gridRadius", &T::gridRadius)
        .template Field<Vec2>("gridRect", &T::gridRect)
        .template Field<bool>("actHeight", &T::actHeight);
}

// T must have all the members named in both lists, or the call does not compile. The returned
// builder lets a caller add fields of its own.
template <class T> ComponentRegistry::Builder<T> movementValues(ComponentRegistry::Builder<T> b)
{
    return bodyValues(b)
        .template Field<float>("maxBaseSpeed", &T::maxBaseSpeed)
        .template Field<float>("acceleration", &T::acceleration)
        .template Field<float>("deceleration", &T::deceleration)
        .template Field<float>("turnSpeed", &T::turnSpeed)
        .template Field<float>("dashTime", &T::dashTime)
        .template Field<float>("dashDistance", &T::dashDistance)
        .template Field<float>("pushSpeedDecreasePerSec", &T::pushSpeedDecreasePerSec)
        .template Field<bool>("canBePushed", &T::canBePushed)
        .template Field<bool>("canRotateWhileAttacking", &T::canRotateWhileAttacking)
        .template Field<float>("baseSpeedMultiplier", &T::baseSpeedMultiplier)
        .template Field<bool>("blockRotation", &T::blockRotation);
}

} // namespace qg
