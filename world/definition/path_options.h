#pragma once

namespace qg
{

// How the path carver widens, distorts and closes the level's path.
struct PathOptions
{
    float pathDistortion = 0.0f;
    bool closePathHoles = false;
    bool forcePathTroughConnector = false;
    bool doubleWidth = false;
};

} // namespace qg
