#pragma once

#include "engine/audio/audio_clip.h"

#include <string>

namespace qg
{

class ResourceStore;

// Audio clips in the resource store: files decoded by ClipDecoder (.wav,
// .ogg, .flac under their resource path), else a synthesized stand-in.
void RegisterAudioClips(ResourceStore& store);

// The clip at a resource path from the store, registering the clip kind
// first if nobody has yet. Null when the file exists but cannot be read.
ClipPtr LoadAudioClip(const std::string& resourcePath);

} // namespace qg
