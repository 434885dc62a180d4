#include "engine/assets/resource_store.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/clip_resources.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace qg
{
namespace
{

namespace fs = std::filesystem;

// Sample i holds i * 37, counted across interleaved channels, so index 1 is 37 and index 2 is 74;
// the tests check those. Large values wrap to 16 bits: index 886 gives 32782, stored as -32754.
// The function returns void because ASSERT_NE requires it.
void writeWav(const fs::path& file, int channels, int frames, int rate = 8000)
{
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    std::vector<short> data(size_t(frames) * channels);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = short(i * 37);
    // Takes a count of frames, not of samples: 4000 stereo frames write 8000 values.
    sf_writef_short(f, data.data(), frames);
    sf_close(f);
}

// Makes an empty folder named after the running test, and clears what an earlier run may have left
// under that name. It has to be created inside a test body, since outside one current_test_info()
// is null.
class TempDir
{
public:
    TempDir()
        : path(fs::temp_directory_path() /
               ("qg_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

TEST(ClipSynth, StandInsDifferByPathAndLookLikeTheirKind)
{
    struct Case
    {
        const char* path;
        int channels;
        float minSeconds, maxSeconds;
        bool streamed;
    };
    const Case cases[] = {
        {"Sounds/PlayerSounds/Dwarf/hit1", 1, 0.1f, 1.3f, false},
        {"Sounds/Misc/MAGIC SPELL Percussive Flanger Bright Tail (stereo)", 2, 0.1f, 1.3f, false},
        {"Sounds/Atmos/qg_atmo_act2_forest_loop", 2, 6.0f, 10.0f, false},
        {"Sounds/LevelMusic/Stinger/qg_music_actI_victory_stinger", 2, 3.0f, 6.0f, false},
        {"Sounds/LevelMusic/0101_dusty_paths_music", 2, 40.0f, 70.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto clip = ClipSynth::Synthesize(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_GE(clip->Length(), c.minSeconds);
        EXPECT_LE(clip->Length(), c.maxSeconds);
        EXPECT_EQ(clip->IsStreamed(), c.streamed);
    }
    // The clip is named by the last part of its path.
    EXPECT_EQ(ClipSynth::Synthesize("Sounds/Misc/HealthGlobe")->Name(), "HealthGlobe");

    // Distinct: different paths give different sample data.
    auto a = ClipSynth::Synthesize("Sounds/PlayerSounds/Dwarf/hit1");
    auto b = ClipSynth::Synthesize("Sounds/PlayerSounds/Dwarf/hit2");
    EXPECT_NE(a->Samples(), b->Samples());
    EXPECT_EQ(a->Samples(), ClipSynth::Synthesize("Sounds/PlayerSounds/Dwarf/hit1")->Samples());
}

// A deferred clip is made once, on its first read, by whichever thread reads
// first; its length is known before.
TEST(AudioClip, ADeferredClipIsMadeOnceOnItsFirstRead)
{
    // Atomic because the maker runs on one of the reader threads while the test's own thread also
    // reads the count.
    std::atomic<int> made{0};
    // 100 frames of 2 channels need 200 samples, but the maker returns 150. Indices 0 to 149 hold
    // 7, and 150 to 199 are filled with zeros.
    auto clip = AudioClip::Deferred("beep", 2, 22050, 100,
                                    [&made]()
                                    {
                                        ++made;
                                        return std::vector<int16_t>(150, 7); // short: padded with silence
                                    });
    EXPECT_EQ(clip->Frames(), 100);
    EXPECT_FALSE(clip->IsStreamed());
    // Asking for the length and the kind must not have made the clip.
    EXPECT_EQ(made, 0);
    // Four threads race for the first read. Each must see all 200 samples, so those that lose the
    // race have to wait for the one making them.
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&clip]() { EXPECT_EQ(clip->Samples().size(), 200u); });
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(clip->Samples()[149], 7);
    EXPECT_EQ(clip->Samples()[150], 0);
    std::vector<int16_t> buf(200);
    // A clip held in memory can be read as a stream too; 100 frames fill the 200 values of the
    // buffer.
    EXPECT_EQ(clip->OpenStream()->Read(buf.data(), 100), 100u);
    EXPECT_EQ(buf[0], 7);
}

TEST(ClipSynth, StreamedMusicReadsToItsLengthAndRewinds)
{
    auto clip = ClipSynth::Synthesize("Sounds/Music/Main Menu/qg_music_main_menue");
    auto stream = clip->OpenStream();
    // Room for 4096 stereo frames. Read() returns the frames it gave, and 0 at the end of the clip
    // ends the loop.
    std::vector<int16_t> buf(4096 * 2);
    int64_t total = 0;
    size_t n;
    std::set<int16_t> values;
    while ((n = stream->Read(buf.data(), 4096)) > 0)
    {
        total += int64_t(n);
        // Takes just the n * 2 values this read wrote, as the rest of the buffer may still hold
        // the read before. Collecting stops at 50 values or more, which is plenty to tell sound
        // from silence.
        if (values.size() < 50)
            values.insert(buf.begin(), buf.begin() + long(n * 2));
    }
    EXPECT_EQ(total, clip->Frames());
    EXPECT_GT(values.size(), 10u); // not silence
    stream->Rewind();
    // The loop above read to the end, so without the rewind this would give 0 frames.
    EXPECT_EQ(stream->Read(buf.data(), 16), 16u);
}

TEST(ClipDecoder, DecodesShortFilesWholeAndStreamsLongOnes)
{
    TempDir dir;
    // At 8000 frames a second, 4000 frames last 0.5 s and 88000 last 11 s. The first is decoded
    // whole, the second is streamed.
    writeWav(dir.path / "short.wav", 2, 4000);
    writeWav(dir.path / "long.wav", 1, 8000 * 11);
    auto shortClip = ClipDecoder::DecodeFile((dir.path / "short.wav").string(), "short");
    ASSERT_NE(shortClip, nullptr);
    EXPECT_EQ(shortClip->Channels(), 2);
    EXPECT_FLOAT_EQ(shortClip->Length(), 0.5f);
    EXPECT_FALSE(shortClip->IsStreamed());
    EXPECT_EQ(shortClip->Samples().size(), 8000u);
    EXPECT_EQ(shortClip->Samples()[1], 37);

    auto longClip = ClipDecoder::DecodeFile((dir.path / "long.wav").string(), "long");
    ASSERT_NE(longClip, nullptr);
    EXPECT_TRUE(longClip->IsStreamed());
    EXPECT_FLOAT_EQ(longClip->Length(), 11.0f);
    std::vector<int16_t> buf(100);
    auto stream = longClip->OpenStream();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Read(buf.data(), 100), 100u);
    EXPECT_EQ(buf[2], 74);
}

TEST(ClipDecoder, UnreadableFileWarnsAndGivesNothing)
{
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // decoder opens the file.
    std::ofstream(dir.path / "broken.wav") << "not a sound";
    LogCapture log;
    EXPECT_EQ(ClipDecoder::DecodeFile((dir.path / "broken.wav").string(), "broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken.wav"));
}

TEST(ClipResources, FileWinsOverStandInAndBrokenFileGivesNothing)
{
    TempDir dir;
    fs::create_directories(dir.path / "Sounds/Misc");
    writeWav(dir.path / "Sounds/Misc/HealthGlobe.wav", 1, 800);
    std::ofstream(dir.path / "Sounds/Misc/Broken.ogg") << "garbage";
    ResourceStore& store = ResourceStore::Instance();
    // The store is shared by the whole process, so its folder is remembered here and put back at
    // the end for the tests that follow.
    fs::path oldData = store.DataDir();
    store.SetDataDir(dir.path);
    auto file = LoadAudioClip("Sounds/Misc/HealthGlobe");
    ASSERT_NE(file, nullptr);
    EXPECT_FLOAT_EQ(file->Length(), 0.1f);
    // No file exists under this path, so a synthesized clip takes its place.
    auto standIn = LoadAudioClip("Sounds/Misc/NotThere");
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->Name(), "NotThere");
    {
        LogCapture log;
        EXPECT_EQ(LoadAudioClip("Sounds/Misc/Broken"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Broken.ogg"));
    }
    store.SetDataDir(oldData);
}

} // namespace
} // namespace qg
