#pragma once

#include "core/sound/sound_type.h"
#include "units/movement/moving_object.h"

namespace qg
{

// The hero's body: footsteps by terrain texture, and the walkability grid
// moves along with it.
class PlayerMovingObject : public MovingObject
{
public:
    QG_COMPONENT(PlayerMovingObject)

    void UpdateUnit() override;
    void HandleFootstep() override;

    SoundType currentFootstepSoundType = SoundType::Footstep_Concrete;

protected:
    void OnTileChangedHandler() override;
};

} // namespace qg
