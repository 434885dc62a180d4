#pragma once

#include "engine/audio/audio_clip.h"

#include <string>

namespace qg
{

// Stand-in clips made up from the resource path alone: every path sounds
// different, short effects are mono, loops and music stereo, and music is
// long enough to be streamed like the real tracks.
class ClipSynth
{
public:
    enum class Kind
    {
        Effect,
        Loop,
        Stinger,
        Music
    };
    static constexpr int SampleRate = 22050;

    static Kind KindOf(const std::string& resourcePath);
    static std::shared_ptr<AudioClip> Synthesize(const std::string& resourcePath);
};

} // namespace qg
