#pragma once

#include "engine/audio/audio_backend.h"

#include <memory>
#include <vector>

namespace qg
{

class World;
class AudioSource;
class AudioListener;
class AudioReverbZone;

// The one audio device of the program. Until a backend is opened, a null
// backend serves, so sources work headless and in tests.
class AudioDevice
{
public:
    enum class Kind
    {
        Null,
        OpenAL
    };

    // Opens the wanted backend; an OpenAL device that cannot be opened logs a
    // warning and leaves the null backend in place. Returns the backend used.
    // The first call also registers audio clips with the resource store and
    // the audio components with the component registry.
    static AudioBackend& Open(Kind kind);
    // Installs a backend (tests pass their own null backend).
    static AudioBackend& Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();
    // Changes each time a backend is installed; sources made against an
    // older backend make new voices.
    static uint32_t Generation();

    // Adds the per-frame audio step to the world: listener and source
    // positions, the voices handed to the sources in hearing, then the
    // backend's update with the real frame time.
    static void Attach(World& world);
    // The same step, for callers that run their own frame.
    static void Tick(float realSeconds);

    static void SetReverbEnabled(bool enabled) { Backend().SetReverbEnabled(enabled); }

private:
    friend class AudioSource;
    friend class AudioListener;
    // The first active listener in a world: the device hears from it.
    static AudioListener* activeListener();
    static Vec3 earPosition();
    // Whether the listener hears the source: a 2D one always, a 3D one
    // nearer than its maximum distance, or a little farther while it holds
    // a voice, so the voice is not let go and taken again at the edge.
    static bool hears(const AudioSource& source);
    // Hands the device's voices to the playing sources in hearing, the
    // nearest first, and takes them from the rest.
    static void placeVoices();
    static std::vector<AudioSource*>& sources();
    static std::vector<AudioListener*>& listeners();
};

} // namespace qg
