#pragma once

#include "engine/core/maths.h"
#include "world/grid/path.h"

namespace qg
{

class GridOccupant;

// One pending search, made by the requesting unit and kept by it and by the
// path finder's list. Only the main thread touches a request: the search
// works on a copy of what it needs, taken when the request is filed.
class PathRequest
{
public:
    PathRequest(const Vec2& startPos, const Vec2& endPos, GridOccupant* caller)
        : startPos(startPos), endPos(endPos), caller(caller)
    {
    }

    const Vec2& StartPos() const { return startPos; }
    const Vec2& EndPos() const { return endPos; }
    GridOccupant* Caller() const { return caller; }
    bool IsSolved() const { return isSolved; }
    const Path& CalculatedPath() const { return calculatedPath; }
    void SolveRequest(Path path)
    {
        isSolved = true;
        calculatedPath = std::move(path);
    }

private:
    Vec2 startPos;
    Vec2 endPos;
    GridOccupant* caller;
    bool isSolved = false;
    Path calculatedPath;
};

} // namespace qg
