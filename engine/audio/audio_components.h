#pragma once

namespace qg
{

class ComponentRegistry;

// AudioSource (clip, volume, loop, spatialBlend, minDistance, maxDistance),
// AudioListener, and AudioReverbZone (minDistance, maxDistance, decayTime,
// density, diffusion, gain, gainHF, reflectionsGain, lateReverbGain) for
// template files.
void RegisterAudioComponents(ComponentRegistry& registry);

} // namespace qg
