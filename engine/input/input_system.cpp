/*
 * Registers a per-frame callback with the world on construction and removes it on destruction; the
 * callback holds this, the input and the script by address, so they must outlive it.
 */
#include "engine/input/input_system.h"

#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace qg
{

InputSystem::InputSystem(World& w, Input& input, const InputScript* script) : world(w)
{
    id = world.AddSystem(FramePhase::Input,
                         [this, &input, script]
                         {
                             if (script)
                                 script->Feed(frame, input);
                             input.Update();
                             ++frame;
                         });
}

InputSystem::~InputSystem()
{
    world.RemoveSystem(id);
}

} // namespace qg
