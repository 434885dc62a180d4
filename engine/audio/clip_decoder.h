#pragma once

#include "engine/audio/audio_clip.h"

#include <string>

namespace qg
{

// WAV, OGG and FLAC files through libsndfile. Clips longer than
// StreamAboveSeconds are streamed from the file instead of decoded whole.
class ClipDecoder
{
public:
    static constexpr float StreamAboveSeconds = 10.0f;

    // Null (with a logged warning) when the file cannot be read.
    static std::shared_ptr<AudioClip> DecodeFile(const std::string& filePath, const std::string& clipName);
    // File extensions tried for a resource path, in order.
    static const char* const Extensions[3];
};

} // namespace qg
