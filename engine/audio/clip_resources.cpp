/*
 * Gives the resource store two ways to make an audio clip, decoding a file or synthesizing from
 * the path, and registers them on demand before a load.
 */
#include "engine/audio/clip_resources.h"

#include "engine/assets/resource_store.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/clip_synth.h"

namespace qg
{

namespace
{
std::string clipNameOf(const std::string& path)
{
    // "sfx/door" gives "door"; a path without a slash is the name itself.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

void RegisterAudioClips(ResourceStore& store)
{
    store.RegisterLoader<AudioClip>(
        {"audio clip",
         "",
         {ClipDecoder::Extensions[0], ClipDecoder::Extensions[1], ClipDecoder::Extensions[2]}},
        [](const std::filesystem::path& file, const std::string& path)
        { return ClipDecoder::DecodeFile(file.string(), clipNameOf(path)); },
        [](const std::string& path) { return ClipSynth::Synthesize(path); });
}

ClipPtr LoadAudioClip(const std::string& resourcePath)
{
    ResourceStore& store = ResourceStore::Instance();
    // Leaves a loader in place that AudioDevice::Open or an earlier call has registered.
    if (!store.HasLoader<AudioClip>())
        RegisterAudioClips(store);
    return store.Load<AudioClip>(resourcePath);
}

} // namespace qg
