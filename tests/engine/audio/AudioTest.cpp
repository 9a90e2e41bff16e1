// Audio clips read from their headers (RIFF WAV, Ogg Vorbis), sources played
// through the headless backend, which advances them by unscaled time and
// records what they did.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "pack/ZipWriter.h"
#include "support/AudioBytes.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using engine::AudioClip;
using engine::AudioClipError;
using engine::AudioSource;
using engine::Bytes;
using engine::NullAudioBackend;
using testsupport::OggVorbisBytes;
using testsupport::WavBytes;

namespace {

TEST(AudioClip, WavAndOggHeadersGiveNameRateChannelsAndLength) {
    auto wav = AudioClip::Load("Audio/bgm_hall.wav", WavBytes(8000, 2, 0.25f));
    EXPECT_EQ(wav->name(), "bgm_hall");
    EXPECT_EQ(wav->path(), "Audio/bgm_hall.wav");
    EXPECT_EQ(wav->kind(), engine::AssetKind::AudioClip);
    EXPECT_EQ(wav->format(), AudioClip::Format::Wav);
    EXPECT_EQ(wav->frequency(), 8000);
    EXPECT_EQ(wav->channels(), 2);
    // Samples are counted per channel: 8000 per second for 0.25 seconds gives 2000, not 4000 for
    // the two channels.
    EXPECT_EQ(wav->samples(), 2000);
    EXPECT_FLOAT_EQ(wav->length(), 0.25f);

    auto ogg = AudioClip::Load("Audio/sfx_ui_button_in.ogg", OggVorbisBytes(44100, 1, 66150));
    EXPECT_EQ(ogg->name(), "sfx_ui_button_in");
    EXPECT_EQ(ogg->format(), AudioClip::Format::OggVorbis);
    EXPECT_EQ(ogg->frequency(), 44100);
    EXPECT_EQ(ogg->channels(), 1);
    // The length follows from the sample count and the rate: 66150 / 44100 = 1.5 seconds.
    EXPECT_FLOAT_EQ(ogg->length(), 1.5f);
}

TEST(AudioClip, OtherTruncatedOrDamagedBytesAreRefusedNamingTheAsset) {
    Bytes wav = WavBytes(8000, 1, 0.5f);
    Bytes ogg = OggVorbisBytes(22050, 2, 22050);
    Bytes damaged = ogg;
    damaged[damaged.size() - 1] ^= 0x5A;  // the last page fails its checksum
    Bytes wideRate = wav;
    // The rate sits at byte 24 because the 12-byte RIFF header is followed by an 8-byte chunk
    // header and 4 bytes of format and channel count.
    wideRate[24] = wideRate[25] = wideRate[26] = wideRate[27] = 0xFF;  // a rate of 2^32 - 1
    // The last page without its end-of-stream mark.
    Bytes unterminated = OggVorbisBytes(22050, 2, 22050, /*endOfStream=*/false);
    // The last field is a fragment the error message must contain, so a file refused for the wrong
    // reason fails too.
    struct Case {
        const char* what;
        Bytes bytes;
        const char* why;
    };
    // The cuts fall at different stages: 10 bytes end inside the 12-byte RIFF header, while 36 end
    // just after the format chunk, where the data chunk would begin.
    const std::vector<Case> cases = {
        {"text", engine::ToBytes("not a sound at all"), "neither"},
        {"empty", {}, "neither"},
        {"RIFF cut in its header", Bytes(wav.begin(), wav.begin() + 10), "truncated"},
        {"WAV cut in its data", Bytes(wav.begin(), wav.end() - 100), "truncated"},
        {"WAV cut before data", Bytes(wav.begin(), wav.begin() + 36), "truncated"},
        {"Ogg cut in a page", Bytes(ogg.begin(), ogg.end() - 3), "truncated"},
        {"Ogg damaged", damaged, "damaged"},
        {"Ogg without its last page", unterminated, "truncated"},
        {"WAV rate out of range", wideRate, "out of range"},
    };
    for (const auto& c : cases) {
        try {
            // WAV bytes are loaded under an .ogg path as well, and still give WAV errors such as
            // the rate out of range: the content decides the format, not the extension.
            AudioClip::Load("Audio/x.ogg", c.bytes);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << " loaded";
        } catch (const AudioClipError& e) {
            std::string text = e.what();
            EXPECT_NE(text.find("Audio/x.ogg"), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.why), std::string::npos) << c.what << ": " << text;
        }
    }
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The active backend isn't created here, so records left by an earlier test are cleared first.
    // A failed assertion in SetUp makes GoogleTest skip the test body, so the null pointer isn't
    // used.
    void SetUp() override {
        backend = NullAudioBackend::Active();
        ASSERT_NE(backend, nullptr);
        backend->ClearRecords();
        source = engine::SceneObject::Create("chn")->AddComponent<AudioSource>();
        source->clip = AudioClip::Create("tune", 0.1f);
    }
    // Each step advances 0.02 seconds, so the 0.1 second clip set above lasts five counted frames.
    testsupport::FrameDriver frames{0.02f};
    NullAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, APlayedClipEndsAtItsLengthUnlessItLoops) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    frames.Step();  // the frame it started in counts nothing
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // Four counted frames make 0.08 seconds; the next one reaches 0.1, the clip's length, and ends
    // it. The position is compared with a tolerance because it is a sum of floats.
    frames.Step(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.08f, 1e-5f);
    frames.Step();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(backend->Records(NullAudioBackend::Kind::End).size(), 1u);

    source->loop = true;
    source->Play();
    // The first frame counts nothing and the other 19 add 0.38 seconds, more than three times the
    // clip's length, yet a looping source is still playing.
    frames.Step(20);
    EXPECT_TRUE(source->isPlaying());
    // Unscaled time: a paused game clock does not hold the sound.
    engine::Time::SetTimeScale(0.0f);
    float before = source->time();
    frames.Step();
    // Tested as different, not as greater, because a looping position can wrap back to the start.
    EXPECT_NE(source->time(), before);
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, PausedAndStoppedAreNotPlayingAndTheBackendRecordsEveryChange) {
    source->SetVolume(1.5f);  // clamped: already 1, no change to record
    source->Play();
    frames.Step(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Ten frames would be twice the clip's length, so a pause that let time run on would show
    // clearly.
    float held = source->time();
    frames.Step(10);
    EXPECT_FLOAT_EQ(source->time(), held);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->SetVolume(0.25f);
    // Clamped to 0, which differs from 0.25 and is therefore recorded as a change.
    source->SetVolume(-1.0f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);

    using K = NullAudioBackend::Kind;
    std::vector<K> kinds;
    std::vector<float> volumes;
    for (const auto& r : backend->Records()) {
        kinds.push_back(r.kind);
        EXPECT_EQ(r.source, "chn");
        EXPECT_EQ(r.clip, "tune");
        if (r.kind == K::Volume) volumes.push_back(r.volume);
    }
    // The exact order matters. The first SetVolume leaves no record, the paused frames add none,
    // and a source that is stopped gives Stop without an End.
    EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Pause, K::UnPause, K::Volume, K::Volume, K::Stop}));
    EXPECT_EQ(volumes, (std::vector<float>{0.25f, 0.0f}));

    // Deactivating the object stops the source.
    source->Play();
    source->sceneObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioBundle, WavEntriesAreClipsAndABrokenOneIsALoadErrorNamingIt) {
    // Created before the bundle so that a message logged while loading it is caught as well as one
    // logged by LoadAsset.
    testsupport::LogCapture log;
    auto bundle = engine::AssetBundle::LoadFromMemory(client::pack::WriteZip({
        {"Audio/ok.wav", WavBytes(8000, 1, 0.5f)},
        {"Audio/bad.wav", engine::ToBytes("RIFF....WAVEjunk")},
    }));
    // One broken clip doesn't make the bundle as a whole fail to load.
    ASSERT_TRUE(bundle);
    EXPECT_EQ(engine::AssetBundle::KindOfPath("a/b.WAV"), engine::AssetKind::AudioClip);
    auto ok = bundle->LoadAsset<AudioClip>("ok", engine::AssetKind::AudioClip);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->name(), "ok");
    EXPECT_FLOAT_EQ(ok->length(), 0.5f);
    // The broken entry gives an empty result instead of an exception, and the log names it by its
    // full path although only the file name was asked for.
    EXPECT_FALSE(bundle->LoadAsset("bad.wav"));
    EXPECT_TRUE(log.Contains("Audio/bad.wav"));
}

}  // namespace
