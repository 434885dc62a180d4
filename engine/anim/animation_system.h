#pragma once

#include "engine/core/handle.h"
#include "engine/scene/world.h"

#include <vector>

namespace qg
{

class ClipPlayer;

// Moves every switched-on clip player of a World on by the scaled frame
// time in the frame's animation phase, in the order they were switched on.
class AnimationSystem : public WorldService
{
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;

    void Add(ClipPlayer& player);
    void Remove(ClipPlayer& player);
    void Advance(float seconds);

private:
    World& world;
    World::SystemId system = 0;
    std::vector<Ref<ClipPlayer>> players;
    std::vector<Ref<ClipPlayer>> advancing; // the list being advanced, kept for its storage
};

} // namespace qg
