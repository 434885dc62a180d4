#include "engine/audio/audio_device.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_resources.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace qg
{

namespace
{
struct DeviceState
{
    std::unique_ptr<AudioBackend> backend;
    uint32_t generation = 1;
};

DeviceState& state()
{
    static DeviceState s;
    if (!s.backend)
        s.backend = std::make_unique<NullAudioBackend>();
    return s;
}
} // namespace

AudioBackend& AudioDevice::Open(Kind kind)
{
    static bool registered = false;
    if (!registered)
    {
        registered = true;
        if (!ResourceStore::Instance().HasLoader<AudioClip>())
            RegisterAudioClips(ResourceStore::Instance());
        RegisterAudioComponents(ComponentRegistry::Instance());
    }
    if (kind == Kind::OpenAL)
        if (auto openal = OpenALAudioBackend::Open())
            return Install(std::move(openal));
    return Install(std::make_unique<NullAudioBackend>());
}

AudioBackend& AudioDevice::Install(std::unique_ptr<AudioBackend> backend)
{
    DeviceState& s = state();
    for (AudioSource* source : sources())
        source->releaseVoice();
    s.backend = std::move(backend);
    ++s.generation;
    return *s.backend;
}

AudioBackend& AudioDevice::Backend()
{
    return *state().backend;
}

uint32_t AudioDevice::Generation()
{
    return state().generation;
}

std::vector<AudioSource*>& AudioDevice::sources()
{
    static auto* list = new std::vector<AudioSource*>; // outlives cached templates
    return *list;
}

std::vector<AudioListener*>& AudioDevice::listeners()
{
    // Never destroyed: listeners inside cached templates go after the
    // statics of this file.
    static auto* list = new std::vector<AudioListener*>;
    return *list;
}

void AudioDevice::Tick(float realSeconds)
{
    for (AudioListener* listener : listeners())
        if (listener->IsActiveAndEnabled() && listener->GetGameObject()->GetWorld())
        {
            Transform* t = listener->GetTransform();
            Backend().SetListener(t->Position(), t->Rotation());
            break;
        }
    for (AudioSource* source : sources())
    {
        source->syncPosition();
        source->advance(realSeconds);
    }
    Backend().Update(realSeconds);
}

void AudioDevice::Attach(World& world)
{
    world.AddSystem(FramePhase::Render, [] { Tick(Time::UnscaledDeltaTime()); });
}

} // namespace qg
