#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "units/parts/standing_object.h"

#include <string>

namespace qg::test
{

// A body for the grid and path tests. Bodies take their ids when they
// start and these never do, so each is given the next id here.
inline int NextBodyId()
{
    static int nextId = 1;
    return nextId++;
}

template <class T = StandingObject> T* AddBody(World& world, const std::string& name)
{
    T* body = world.CreateObject(name)->AddComponent<T>();
    body->id = NextBodyId();
    return body;
}

} // namespace qg::test
