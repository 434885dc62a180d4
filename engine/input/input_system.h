#pragma once

#include "engine/scene/world.h"

namespace qg
{

class Input;
class InputScript;

// Runs the input at the start of every frame of a world: queues the script's
// events for the frame, if there is a script, then updates the input state.
class InputSystem
{
public:
    InputSystem(World& world, Input& input, const InputScript* script = nullptr);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Frames run so far.
    int Frame() const { return frame; }

private:
    World& world;
    World::SystemId id;
    int frame = 0;
};

} // namespace qg
