/*
 * Turns a placement rule and a tile into one prop's position, scale and rotation, drawing from the
 * shared random generator, so the order of draws affects every later result.
 */
#include "world/scenery/doodad_template.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "world/scenery/doodad_group.h"
#include "world/scenery/doodad_tile.h"

namespace qg
{

DoodadTemplate::DoodadTemplate(GameObject* model, const DoodadGroup& group, const DoodadTile& tile,
                               float scaleValue)
{
    const Vec2 offset = Random::Global().InsideUnitCircle() * maxRandomOffset;
    gameObject = model;
    this->group = &group;
    category = group.category;
    markedAsReachable = group.markedAsReachable;
    center = &tile;
    scale = scaleValue;
    // An even footprint is centred on a tile corner: size 2 shifts by 0.5, size 3 by nothing.
    const float half = group.sizeInGrid % 2 == 0 && group.sizeInGrid != 0 ? 0.5f : 0.0f;
    x = half + offset.x + tile.position.x;
    y = half + offset.y + tile.position.y;
    const Vec3 own = model ? EulerAngles(model->GetTransform().LocalRotation()) : Vec3(0.0f);
    rotation = own + group.rotationRange.random();
    int yaw = Random::Global().Range(0, 360);
    if (group.rotationSteps != 0)
    {
        // Four steps snap a yaw of 200 to 180. Above 360 steps this is 0, and the yaw stays
        // unsnapped.
        const int step = 360 / group.rotationSteps;
        if (step != 0)
            yaw = yaw / step * step;
    }
    rotation.y = float(yaw);
}

} // namespace qg
