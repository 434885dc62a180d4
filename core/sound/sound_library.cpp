/*
 * Turns sound paths into clips and remembers the ones that loaded, so a repeated request skips the
 * resource store.
 */
#include "core/sound/sound_library.h"

#include "engine/audio/clip_resources.h"
#include "engine/core/log.h"
#include "engine/scene/singleton_component.h"

namespace qg
{

Ref<SoundLibrary> SoundLibrary::instance;

SoundLibrary* SoundLibrary::Instance()
{
    return FindOrCreateComponent(instance, "SoundLibrary", false);
}

ClipPtr SoundLibrary::GetAudio(const std::string& path)
{
    auto cached = hash.find(path);
    if (cached != hash.end())
        return cached->second;
    ClipPtr clip = path.empty() ? nullptr : LoadAudioClip("Sounds/" + path);
    if (!clip)
    {
        LogError("No AudioClip found for: " + path);
        return LoadAudioClip(TEST_SOUND);
    }
    // Only a found clip gets here; a path that failed is tried and logged again on its next
    // request.
    hash[path] = clip;
    return clip;
}

} // namespace qg
