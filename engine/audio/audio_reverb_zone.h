#pragma once

#include "engine/audio/audio_backend.h"
#include "engine/scene/component.h"

namespace qg
{

// Reverb around its object while it is active; AudioDevice::SetReverbEnabled
// switches all zones off and on.
class AudioReverbZone : public Component
{
public:
    QG_COMPONENT(AudioReverbZone)
    AudioReverbZone() = default;
    AudioReverbZone(const AudioReverbZone& other);
    ~AudioReverbZone() override;

    // The zone's settings; the position comes from the object.
    void SetSettings(const ReverbZoneParams& value);
    const ReverbZoneParams& Settings() const { return settings; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void release();
    ReverbZoneParams settings;
    ReverbZoneId zone = 0;
    uint32_t generation = 0;
};

} // namespace qg
