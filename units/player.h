#pragma once

#include "engine/scene/component.h"

namespace qg
{

class MapBlock;

// The hero's root part: what the level driver, the level endings and the
// level progress read of it.
class Player : public Component
{
public:
    QG_COMPONENT(Player)

    // The block the hero stands in; null off the map.
    MapBlock* GetMapBlock() const { return mapBlock; }
    void SetMapBlock(MapBlock* block) { mapBlock = block; }
    bool ControlEnabled() const { return controlEnabled; }
    void SetControlEnabled(bool value) { controlEnabled = value; }

private:
    MapBlock* mapBlock = nullptr;
    bool controlEnabled = true;
};

} // namespace qg
