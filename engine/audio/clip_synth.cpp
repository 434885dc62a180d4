/*
 * Makes clips from a hash of the resource path, so the same path gives the same sound each time.
 * Synthesize derives kind, channels, length and pitch, and packs them into a Voice that computes a
 * frame from its index alone. A long clip reads that Voice through a SynthStream; a shorter one
 * fills a whole buffer when its samples are first needed.
 */
#include "engine/audio/clip_synth.h"

#include "engine/audio/clip_decoder.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qg
{

namespace
{
// FNV-1a over the raw bytes. Case counts here, though KindOf ignores it.
uint32_t hashOf(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

// Spreads neighbouring inputs apart. Each step can be undone, so different inputs never give the
// same result.
uint32_t mix(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

bool contains(const std::string& lower, const char* word)
{
    return lower.find(word) != std::string::npos;
}

std::string lowered(const std::string& s)
{
    std::string out = s;
    // The unsigned char matters: tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string lastElement(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One synthesized voice, evaluated per frame so that a stream can start
// anywhere without keeping state.
struct Voice
{
    ClipSynth::Kind kind;
    uint32_t seed;
    int channels;
    int64_t frames;
    float baseHz;

    float noise(int64_t i) const
    {
        // The top 24 bits, 0 to 16777215, are divided by 2^23 and shifted down by 1, giving -1 up
        // to just under 1.
        return float(mix(uint32_t(i) * 2654435761u ^ seed) >> 8) / 8388608.0f - 1.0f;
    }

    float sample(int64_t i, int channel) const
    {
        constexpr float twoPi = 6.28318530718f;
        float t = float(i) / ClipSynth::SampleRate;
        float length = float(frames) / ClipSynth::SampleRate;
        switch (kind)
        {
        case ClipSynth::Kind::Effect:
        {
            // The second factor ramps up over the first 2.5 ms, which avoids a click; the first
            // decays to about 0.007 at the end.
            float env = std::exp(-5.0f * t / length) * std::min(1.0f, t * 400.0f);
            // As this is multiplied by t again in the sine, the heard pitch falls twice as fast:
            // 400 Hz ends at 80, not 240.
            float sweep = baseHz * (1.0f - 0.4f * t / length);
            float tone = std::sin(twoPi * sweep * t);
            float grit = noise(i) * float(seed % 5) * 0.1f;
            return 0.5f * env * (tone * 0.8f + grit);
        }
        case ClipSynth::Kind::Loop:
        {
            // Makes exactly one cycle over the clip, so the noise level matches where the loop
            // joins.
            float wobble = 0.5f + 0.5f * std::sin(twoPi * t / length);
            float drone = std::sin(twoPi * baseHz * 0.25f * t + float(channel));
            return 0.2f * (noise(i) * 0.6f * wobble + drone * 0.4f);
        }
        case ClipSynth::Kind::Stinger:
        case ClipSynth::Kind::Music:
        {
            // A slow arpeggio over a pentatonic scale picked by the seed.
            static const float steps[5] = {1.0f, 1.125f, 1.25f, 1.5f, 1.6875f};
            float beat = kind == ClipSynth::Kind::Music ? 0.35f : 0.25f;
            // For music at 0.8 seconds this is note 2, 0.1 seconds in.
            int note = int(t / beat);
            float within = t - float(note) * beat;
            // One hash picks the scale step, another whether to go up an octave: a base of 400
            // with step 1.5 and doubling gives 600 Hz.
            float hz = baseHz * 0.5f * steps[mix(uint32_t(note) ^ seed) % 5] *
                       (1 + int(mix(uint32_t(note) + seed) % 2));
            float env = std::exp(-4.0f * within / beat);
            float fade = kind == ClipSynth::Kind::Stinger ? std::exp(-1.5f * t / length) : 1.0f;
            float pad = std::sin(twoPi * baseHz * 0.25f * t + float(channel) * 0.5f) * 0.3f;
            return 0.3f * fade * (env * std::sin(twoPi * hz * t) + pad);
        }
        }
        return 0.0f;
    }

    void fill(int16_t* out, int64_t first, size_t count) const
    {
        // Writes interleaved samples. Clamping comes before the scaling, so the result stays
        // within 16 bits; 0.5 becomes 16000.
        for (size_t f = 0; f < count; ++f)
            for (int c = 0; c < channels; ++c)
                out[f * size_t(channels) + size_t(c)] =
                    int16_t(std::clamp(sample(first + int64_t(f), c), -1.0f, 1.0f) * 32000.0f);
    }
};

class SynthStream : public SampleStream
{
public:
    explicit SynthStream(Voice voice) : voice(voice) {}
    size_t Read(int16_t* out, size_t frames) override
    {
        // With 100 frames left, a request for 256 gives 100 and the next one 0.
        size_t n = size_t(std::max<int64_t>(0, std::min<int64_t>(int64_t(frames), voice.frames - pos)));
        voice.fill(out, pos, n);
        pos += int64_t(n);
        return n;
    }
    void Rewind() override { pos = 0; }

private:
    Voice voice;
    int64_t pos = 0;
};
} // namespace

ClipSynth::Kind ClipSynth::KindOf(const std::string& resourcePath)
{
    std::string lower = lowered(resourcePath);
    // Order decides: "music effect" also contains "music", so it must be tested first, and a path
    // with both "music" and "loop" is Music.
    if (contains(lower, "stinger") || contains(lower, "music effect"))
        return Kind::Stinger;
    if (contains(lower, "music") || contains(lower, "cinematic"))
        return Kind::Music;
    if (contains(lower, "loop") || contains(lower, "atmo") || contains(lower, "ambient"))
        return Kind::Loop;
    return Kind::Effect;
}

std::shared_ptr<AudioClip> ClipSynth::Synthesize(const std::string& resourcePath)
{
    uint32_t seed = hashOf(resourcePath);
    Kind kind = KindOf(resourcePath);
    std::string lower = lowered(resourcePath);
    int channels = kind == Kind::Effect ? 1 : 2;
    // A tag in the path overrides the channel count of the kind.
    if (contains(lower, "(stereo)"))
        channels = 2;
    else if (contains(lower, "(mono)"))
        channels = 1;
    // Runs from 0 to 0.999. At 0.5 an effect lasts 0.675 seconds, and a loop stays just under 10.
    float unit = float(mix(seed) % 1000) / 1000.0f;
    float seconds = 0.0f;
    switch (kind)
    {
    case Kind::Effect:
        seconds = 0.15f + 1.05f * unit;
        break;
    case Kind::Loop:
        seconds = 6.0f + 4.0f * unit;
        break;
    case Kind::Stinger:
        seconds = 3.0f + 3.0f * unit;
        break;
    case Kind::Music:
        seconds = 40.0f + 30.0f * unit;
        break;
    }
    // Hashing seed + 1 keeps the pitch, 220 to 1099 Hz, from following the length.
    Voice voice{kind, seed, channels, int64_t(seconds * SampleRate), 220.0f + float(mix(seed + 1) % 880)};
    std::string name = lastElement(resourcePath);
    // With the lengths above, only Music is streamed.
    if (seconds > ClipDecoder::StreamAboveSeconds)
        return AudioClip::Streamed(name, channels, SampleRate, voice.frames,
                                   [voice]() { return std::make_unique<SynthStream>(voice); });
    // Made when first played: a unit's set names many sounds it never plays.
    return AudioClip::Deferred(name, channels, SampleRate, voice.frames,
                               [voice]()
                               {
                                   std::vector<int16_t> samples(size_t(voice.frames) *
                                                                size_t(voice.channels));
                                   voice.fill(samples.data(), 0, size_t(voice.frames));
                                   return samples;
                               });
}

} // namespace qg
