/*
 * Keeps the device's list of listeners in step with object lifetime: both constructors append and
 * the destructor removes, so no pointer in it dangles.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_device.h"

#include <algorithm>

namespace qg
{

AudioListener::AudioListener()
{
    AudioDevice::listeners().push_back(this);
}

AudioListener::AudioListener(const AudioListener& other) : Component(other)
{
    AudioDevice::listeners().push_back(this);
}

AudioListener::~AudioListener()
{
    auto& list = AudioDevice::listeners();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

} // namespace qg
