#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qg
{

// Interleaved 16-bit frames read piece by piece (streamed music, long loops).
class SampleStream
{
public:
    virtual ~SampleStream() = default;
    // Fills up to frames frames; returns how many were written (0 at the end).
    virtual size_t Read(int16_t* out, size_t frames) = 0;
    virtual void Rewind() = 0;
};

// A sound clip: either decoded whole into memory or opened as a stream each
// time a source plays it. Length and channel count are known either way.
class AudioClip
{
public:
    using StreamOpener = std::function<std::unique_ptr<SampleStream>()>;
    using SampleMaker = std::function<std::vector<int16_t>()>;

    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<int16_t> samples);
    static std::shared_ptr<AudioClip> Streamed(std::string name, int channels, int sampleRate, int64_t frames,
                                               StreamOpener opener);
    // In memory, made by maker the first time its samples are read (maker
    // must give frames x channels samples).
    static std::shared_ptr<AudioClip> Deferred(std::string name, int channels, int sampleRate, int64_t frames,
                                               SampleMaker maker);

    // The clip's own name: the last element of its resource path.
    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    int64_t Frames() const { return frames; }
    float Length() const { return sampleRate > 0 ? float(double(frames) / sampleRate) : 0.0f; }
    bool IsStreamed() const { return bool(opener); }
    // Where the clip stands after this many seconds of play: wrapped when
    // it loops, else held within its length.
    float PositionAfter(float seconds, bool loop) const;
    // Safe from any thread; a deferred clip is made on the first call.
    const std::vector<int16_t>& Samples() const;
    // False for a deferred clip whose samples are not made yet.
    bool IsMade() const { return !deferred || madeFlag.load(std::memory_order_acquire); }
    // A fresh reader over the clip, in memory or streamed.
    std::unique_ptr<SampleStream> OpenStream() const;

private:
    AudioClip() = default;
    std::string name;
    int channels = 1;
    int sampleRate = 22050;
    int64_t frames = 0;
    mutable std::vector<int16_t> samples;
    StreamOpener opener;
    SampleMaker maker;
    bool deferred = false;
    mutable std::once_flag made;
    mutable std::atomic<bool> madeFlag{false};
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace qg
