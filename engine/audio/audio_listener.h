#pragma once

#include "engine/scene/component.h"

namespace qg
{

// The ears of the scene: the device hears from the first active listener
// in a world, and follows its object every frame.
class AudioListener : public Component
{
public:
    QG_COMPONENT(AudioListener)
    AudioListener();
    AudioListener(const AudioListener& other);
    ~AudioListener() override;
};

} // namespace qg
