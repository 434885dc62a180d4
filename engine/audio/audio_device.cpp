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

#include <algorithm>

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

namespace
{
// How much farther than its maximum distance a source keeps its voice.
constexpr float KEEP_VOICE_BEYOND = 2.0f;

// A source that may hold a voice, and how near it is: 2D sources first,
// then 3D ones by their distance as a share of their reach.
struct VoiceClaim
{
    float nearness;
    size_t order;
    AudioSource* source;
    bool operator<(const VoiceClaim& o) const
    {
        return nearness < o.nearness || (nearness == o.nearness && order < o.order);
    }
};

// Whether a 3D source at that distance is heard: its gain is nil beyond
// its maximum distance, and a held voice is kept a little farther. Sets how
// near it is as a share of its reach.
bool inHearing(const VoiceParams& p, float distance, bool holdingVoice, float& nearness)
{
    float reach = std::max(p.minDistance, p.maxDistance);
    nearness = distance / std::max(reach, 1e-3f);
    return distance < reach + (holdingVoice ? KEEP_VOICE_BEYOND : 0.0f);
}
} // namespace

AudioListener* AudioDevice::activeListener()
{
    for (AudioListener* listener : listeners())
        if (listener->IsActiveAndEnabled() && listener->GetGameObject()->GetWorld())
            return listener;
    return nullptr;
}

Vec3 AudioDevice::earPosition()
{
    AudioListener* listener = activeListener();
    return listener ? listener->GetTransform()->Position() : Vec3(0.0f); // the device's own without one
}

bool AudioDevice::hears(const AudioSource& source)
{
    float nearness;
    return !source.params.Is3D() ||
           inHearing(source.params, glm::length(source.params.position - earPosition()), source.hasVoice(),
                     nearness);
}

void AudioDevice::placeVoices()
{
    static std::vector<VoiceClaim> claims; // kept, so a frame allocates nothing
    claims.clear();
    const Vec3 ear = earPosition();
    const std::vector<AudioSource*>& all = sources();
    for (size_t i = 0; i < all.size(); ++i)
    {
        AudioSource* s = all[i];
        if (!s->IsPlaying())
            continue;
        if (s->paused) // keeps what it has until it plays on
            continue;
        float nearness = -1.0f;
        if (s->params.Is3D() &&
            !inHearing(s->params, glm::length(s->params.position - ear), s->hasVoice(), nearness))
        {
            s->releaseVoice();
            continue;
        }
        claims.push_back(VoiceClaim{nearness, i, s});
    }
    const size_t limit = Backend().VoiceLimit();
    if (claims.size() > limit)
    {
        std::nth_element(claims.begin(), claims.begin() + std::ptrdiff_t(limit), claims.end());
        for (size_t i = limit; i < claims.size(); ++i)
            claims[i].source->releaseVoice();
        claims.resize(limit);
    }
    for (const VoiceClaim& claim : claims)
        if (!claim.source->hasVoice())
            claim.source->startVoice(claim.source->playTime);
}

void AudioDevice::Tick(float realSeconds)
{
    if (AudioListener* listener = activeListener())
    {
        Transform* t = listener->GetTransform();
        Backend().SetListener(t->Position(), t->Rotation());
    }
    for (AudioSource* source : sources())
    {
        source->syncPosition();
        source->advance(realSeconds);
    }
    placeVoices();
    Backend().Update(realSeconds);
}

void AudioDevice::Attach(World& world)
{
    world.AddSystem(FramePhase::Render, [] { Tick(Time::UnscaledDeltaTime()); });
}

} // namespace qg
