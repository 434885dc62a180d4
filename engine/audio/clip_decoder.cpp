/*
 * Opens an audio file through libsndfile and makes a clip from it in one of two ways, chosen by
 * length. A short file is decoded to 16-bit samples and closed at once. For a long one only the
 * header is used, and a factory reopens the file for each stream it is asked for.
 */
#include "engine/audio/clip_decoder.h"

#include "engine/core/log.h"

#include <sndfile.h>

namespace qg
{

const char* const ClipDecoder::Extensions[3] = {".wav", ".ogg", ".flac"};

namespace
{
// Owns the open file and closes it on destruction. Read counts frames, not samples: 100 stereo
// frames fill 200 values of the output. It gives 0 at the end of the file.
class FileStream : public SampleStream
{
public:
    FileStream(SNDFILE* file, int channels) : file(file), channels(channels) {}
    ~FileStream() override { sf_close(file); }
    size_t Read(int16_t* out, size_t frames) override
    {
        if (channels <= 2)
            return size_t(std::max<sf_count_t>(0, sf_readf_short(file, out, sf_count_t(frames))));
        return 0;
    }
    void Rewind() override { sf_seek(file, 0, SEEK_SET); }

private:
    SNDFILE* file;
    int channels;
};

SNDFILE* openFile(const std::string& path, SF_INFO& info)
{
    // libsndfile expects a zeroed format field when it opens a file for reading.
    info = SF_INFO{};
    return sf_open(path.c_str(), SFM_READ, &info);
}
} // namespace

std::shared_ptr<AudioClip> ClipDecoder::DecodeFile(const std::string& filePath, const std::string& clipName)
{
    SF_INFO info;
    SNDFILE* file = openFile(filePath, info);
    if (!file)
    {
        // There is no handle after a failed open, so the null argument asks for the library's last
        // open error.
        LogWarning("Cant read audio file " + filePath + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    // Past this check the division by the sample rate and the buffer size below are well defined.
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0)
    {
        LogWarning("Unsupported audio file " + filePath + " (" + std::to_string(info.channels) +
                   " channels, " + std::to_string(info.frames) + " frames)");
        sf_close(file);
        return nullptr;
    }
    double seconds = double(info.frames) / info.samplerate;
    // Exactly 10 seconds, such as 441000 frames at 44100 Hz, is still decoded whole.
    if (seconds > StreamAboveSeconds)
    {
        sf_close(file);
        // The factory runs after this call has returned, so it captures copies.
        std::string path = filePath;
        int channels = info.channels;
        return AudioClip::Streamed(clipName, info.channels, info.samplerate, info.frames,
                                   [path, channels]() -> std::unique_ptr<SampleStream>
                                   {
                                       SF_INFO again;
                                       SNDFILE* f = openFile(path, again);
                                       if (!f)
                                       {
                                           LogWarning("Cant reopen audio stream " + path);
                                           return nullptr;
                                       }
                                       return std::make_unique<FileStream>(f, channels);
                                   });
    }
    std::vector<int16_t> samples(size_t(info.frames) * size_t(info.channels));
    sf_count_t got = sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    if (got <= 0)
    {
        LogWarning("Cant decode audio file " + filePath);
        return nullptr;
    }
    // The header may promise more than was decoded: 900 of 1000 stereo frames leave 1800 samples.
    samples.resize(size_t(got) * size_t(info.channels));
    return AudioClip::FromSamples(clipName, info.channels, info.samplerate, std::move(samples));
}

} // namespace qg
