/*
 * Holds a backend reverb zone between enable and disable, together with the backend generation it
 * was made under. The id is passed on only while that generation is current.
 */
#include "engine/audio/audio_reverb_zone.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/game_object.h"

namespace qg
{

// Copies the settings only; the zone id stays 0, so two objects never own one zone.
AudioReverbZone::AudioReverbZone(const AudioReverbZone& other) : Component(other), settings(other.settings) {}

AudioReverbZone::~AudioReverbZone()
{
    release();
}

void AudioReverbZone::release()
{
    if (zone && generation == AudioDevice::Generation())
        AudioDevice::Backend().DestroyReverbZone(zone);
    zone = 0;
}

void AudioReverbZone::SetSettings(const ReverbZoneParams& value)
{
    settings = value;
    if (zone && generation == AudioDevice::Generation())
    {
        // Replaces the caller's position; without a live zone, OnEnable fills it in.
        settings.position = GetTransform()->Position();
        AudioDevice::Backend().SetReverbZone(zone, settings);
    }
}

void AudioReverbZone::OnEnable()
{
    release();
    settings.position = GetTransform()->Position();
    zone = AudioDevice::Backend().CreateReverbZone(settings);
    generation = AudioDevice::Generation();
}

void AudioReverbZone::OnDisable()
{
    release();
}

} // namespace qg
