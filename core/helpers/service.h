#pragma once

#include "core/context/scope.h"
#include "engine/scene/world.h"

namespace qg
{

// The object of type T in the innermost context of the running world, or
// null. Main thread only.
template <class T> class Service
{
public:
    static T* Get() { return ScopeOf(World::Current()).template Find<T>().Get(); }
};

} // namespace qg
