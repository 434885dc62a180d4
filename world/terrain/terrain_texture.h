#pragma once

#include "core/sound/sound_type.h"
#include "engine/core/maths.h"

namespace qg
{

// A ground texture of the terrain atlas. Shared by the level, its nodes and
// its scenery rules.
class TerrainTexture
{
public:
    TerrainTexture(int layer, float mapVal, const Vec2& tilesetPos, bool isBaseTexture, SoundType soundType)
        : layer(layer), mapVal(mapVal), tilesetPos(tilesetPos), isBaseTexture(isBaseTexture), soundType(soundType)
    {
    }

    int layer;
    float mapVal;
    Vec2 tilesetPos;
    bool isBaseTexture;
    SoundType soundType;
};

} // namespace qg
