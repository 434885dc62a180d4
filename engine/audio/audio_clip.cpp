/*
 * Makes the three kinds of clip, held in memory, streamed or made on first use, and lets them all
 * be read through OpenStream. A streamed clip calls its opener, while the others get a cursor over
 * Samples, which first makes deferred data if needed.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qg
{

namespace
{
// Refers to the clip without owning it, so the clip must outlive the stream.
class MemoryStream : public SampleStream
{
public:
    explicit MemoryStream(const AudioClip& clip) : clip(clip) {}
    size_t Read(int16_t* out, size_t frames) override
    {
        const auto& s = clip.Samples();
        size_t ch = size_t(clip.Channels());
        size_t total = s.size() / ch;
        // With 100 frames in all and 90 read, a request for 32 gives 10 and the next gives 0. The
        // inner min keeps the unsigned subtraction from wrapping.
        size_t n = std::min(frames, total - std::min(total, pos));
        std::memcpy(out, s.data() + pos * ch, n * ch * sizeof(int16_t));
        pos += n;
        return n;
    }
    void Rewind() override { pos = 0; }

private:
    const AudioClip& clip;
    size_t pos = 0;
};
} // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<int16_t> samples)
{
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name = std::move(name);
    clip->channels = std::max(1, channels);
    clip->sampleRate = sampleRate;
    // Counts whole frames: 5 samples in 2 channels make 2.
    clip->frames = int64_t(samples.size() / size_t(clip->channels));
    clip->samples = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name, int channels, int sampleRate, int64_t frames,
                                               StreamOpener opener)
{
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name = std::move(name);
    clip->channels = std::max(1, channels);
    clip->sampleRate = sampleRate;
    clip->frames = frames;
    clip->opener = std::move(opener);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int channels, int sampleRate, int64_t frames,
                                               SampleMaker maker)
{
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name = std::move(name);
    clip->channels = std::max(1, channels);
    clip->sampleRate = sampleRate;
    clip->frames = std::max<int64_t>(0, frames);
    clip->maker = std::move(maker);
    clip->deferred = true;
    return clip;
}

float AudioClip::PositionAfter(float seconds, bool loop) const
{
    float length = Length();
    // At 5 seconds into a 2 second clip, a looping one stands at 1 and any other at 2. An empty
    // clip takes the clamp, since fmod by 0 is not a number.
    return loop && length > 0.0f ? std::fmod(seconds, length) : std::clamp(seconds, 0.0f, length);
}

const std::vector<int16_t>& AudioClip::Samples() const
{
    if (deferred)
        std::call_once(made,
                       [this]
                       {
                           samples = maker();
                           // Holds the array to the announced length whatever maker returned,
                           // padding with silence or cutting.
                           samples.resize(size_t(frames) * size_t(channels));
                           // Set last, so that a thread which sees IsMade give true also sees the
                           // finished samples.
                           madeFlag.store(true, std::memory_order_release);
                       });
    return samples;
}

std::unique_ptr<SampleStream> AudioClip::OpenStream() const
{
    if (opener)
        return opener();
    return std::make_unique<MemoryStream>(*this);
}

} // namespace qg
