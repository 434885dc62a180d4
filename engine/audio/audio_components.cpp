/*
 * Registers the audio components under the type names used in template files, with a setter from
 * text for each property. Most setters come from two helpers, one built on a member function of
 * the source and one on a field of the zone's settings. A setter's false tells the template reader
 * to log a bad value.
 */
#include "engine/audio/audio_components.h"

#include "engine/assets/component_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_reverb_zone.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_resources.h"

namespace qg
{

namespace
{
using SourceSetter = void (AudioSource::*)(float);

std::function<bool(AudioSource&, std::string_view)> sourceFloat(SourceSetter set)
{
    return [set](AudioSource& source, std::string_view text)
    {
        float value = 0.0f;
        if (!ParseInto(text, value))
            return false;
        (source.*set)(value);
        return true;
    };
}

// The zone takes its settings only as a whole, so this copies them, parses into one field and
// hands them back. decayTime="2" thus changes that field and keeps the rest.
std::function<bool(AudioReverbZone&, std::string_view)> zoneFloat(float ReverbZoneParams::*field)
{
    return [field](AudioReverbZone& zone, std::string_view text)
    {
        ReverbZoneParams settings = zone.Settings();
        // Parsing writes to the copy, so failed text never reaches the zone.
        if (!ParseInto(text, settings.*field))
            return false;
        zone.SetSettings(settings);
        return true;
    };
}
} // namespace

// Must run before templates naming these types are read, or the reader warns and leaves the
// components out.
void RegisterAudioComponents(ComponentRegistry& registry)
{
    registry.Register<AudioSource>("AudioSource")
        .Property("clip",
                  [](AudioSource& source, std::string_view path)
                  {
                      ClipPtr clip = LoadAudioClip(std::string(path));
                      // Called even when nothing loaded, so a bad path passes null on to the
                      // source before false is returned.
                      source.SetClip(clip);
                      return clip != nullptr;
                  })
        .Property("volume", sourceFloat(&AudioSource::SetVolume))
        .Property("loop",
                  [](AudioSource& source, std::string_view text)
                  {
                      bool loop = false;
                      if (!ParseInto(text, loop))
                          return false;
                      source.SetLoop(loop);
                      return true;
                  })
        .Property("spatialBlend", sourceFloat(&AudioSource::SetSpatialBlend))
        .Property("minDistance", sourceFloat(&AudioSource::SetMinDistance))
        .Property("maxDistance", sourceFloat(&AudioSource::SetMaxDistance));
    // Has no properties, so any attribute besides "type" draws a warning.
    registry.Register<AudioListener>("AudioListener");
    registry.Register<AudioReverbZone>("AudioReverbZone")
        .Property("minDistance", zoneFloat(&ReverbZoneParams::minDistance))
        .Property("maxDistance", zoneFloat(&ReverbZoneParams::maxDistance))
        .Property("decayTime", zoneFloat(&ReverbZoneParams::decayTime))
        .Property("density", zoneFloat(&ReverbZoneParams::density))
        .Property("diffusion", zoneFloat(&ReverbZoneParams::diffusion))
        .Property("gain", zoneFloat(&ReverbZoneParams::gain))
        .Property("gainHF", zoneFloat(&ReverbZoneParams::gainHF))
        .Property("reflectionsGain", zoneFloat(&ReverbZoneParams::reflectionsGain))
        .Property("lateReverbGain", zoneFloat(&ReverbZoneParams::lateReverbGain));
}

} // namespace qg
