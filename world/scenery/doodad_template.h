#pragma once

#include "engine/core/maths.h"
#include "world/scenery/doodad_category.h"

namespace qg
{

class DoodadGroup;
class DoodadTile;
class GameObject;
class LevelSection;

// One placed prop waiting to be made: model, where (it stands at
// (x + 0.5, ground, y + 0.5)) and its Euler rotation in degrees.
class DoodadTemplate
{
public:
    // Draws the offset (unit circle), the rotation range and the yaw, in this order.
    DoodadTemplate(GameObject* gameObject, const DoodadGroup& group, const DoodadTile& tile, float scale);
    virtual ~DoodadTemplate() = default;

    // Called with the made scene object.
    virtual void assignCustomValues(GameObject& instance) { (void)instance; }

    GameObject* gameObject = nullptr;
    // The rule that placed it; valid while the level definition is.
    const DoodadGroup* group = nullptr;
    DoodadCategory category = DoodadCategory::Desert_Tree;
    bool markedAsReachable = false;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
    Vec3 rotation{0.0f};
    // The tile placed on; valid while the scenery grid is (until build step 19).
    const DoodadTile* center = nullptr;
    LevelSection* section = nullptr;
    float maxRandomOffset = 0.0f;
};

} // namespace qg
