// Sounds and music by clip name on the fourteen pooled channels, with the
// stored volumes, fades and the only-one rule, through packed content and
// the headless audio backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/audio/ZQAudioCfg.h"
#include "effects/audio/ZQAudioMgr.h"
#include "effects/audio/ZQAudioVolumeMgr.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/script/LuaState.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "startup/lua/LuaManager.h"
#include "support/AudioBytes.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/PackedContent.h"

namespace client::ZQSystem {
namespace {

using engine::NullAudioBackend;
using testsupport::WavBytes;

// Clips: "tick" 0.1 s, "long" 10 s, "x" 10 s, four tunes of 10 s (channels
// 0, 1, 2 and 2), "free_tune" without a channel, and a clip that is no
// sound file.
class AudioTest : public ::testing::Test {
protected:
    // The order matters. The clip files and both tables are written and packed before Init,
    // because the manager works from the packed content. The manager is a singleton, so it is
    // reset first; otherwise state left by the test before could show up in this one.
    void SetUp() override {
        struct Clip {
            const char* name;
            int id;
            float seconds;
            const char* channel;
        };
        const Clip clips[] = {
            {"tick", 1, 0.1f, ""},      {"long", 2, 10.0f, ""},      {"x", 3, 10.0f, ""},
            {"tune_0", 4, 10.0f, "0"},  {"tune_1", 5, 10.0f, "1"},   {"tune_2", 6, 10.0f, "2"},
            {"tune_2b", 7, 10.0f, "2"}, {"free_tune", 8, 10.0f, ""}, {"wide_tune", 9, 10.0f, "7"}};
        std::string resources = "<root>", audio = "<root>";
        // Each clip gets a row in both tables, joined by the id. For "tick", id 1 carries the name
        // tick.ogg in audioConfig and the path Audio/tick.wav in resources. Tests therefore play
        // by the .ogg name, while a load error names the .wav path.
        for (const Clip& c : clips) {
            content.File(std::string("res/audio/") + c.name + ".wav", WavBytes(8000, 1, c.seconds));
            resources += "<item id=\"" + std::to_string(c.id) + "\" editorPath=\"Audio/" + c.name +
                         ".wav\" resType=\"Audio\"/>";
            // The channel attribute is written only for a clip that names a channel, so the row of
            // free_tune has no such attribute at all.
            audio += "<item id=\"" + std::to_string(c.id) + "\" name=\"" + c.name + ".ogg\"" +
                     (*c.channel ? std::string(" channel=\"") + c.channel + "\"" : std::string()) + "/>";
        }
        // The length 16 is passed because the text holds zero bytes. Without it the string would
        // end at the first of them, after 5 bytes.
        content.File("res/audio/broken.wav", std::string("RIFF\x10\0\0\0WAVEjunk", 16));
        resources += "<item id=\"20\" editorPath=\"Audio/broken.wav\" resType=\"Audio\"/></root>";
        audio += "<item id=\"20\" name=\"broken.ogg\"/></root>";
        content.Table("resources", resources);
        content.Table("audioConfig", audio);
        content.Pack();
        ZQAudioMgr::instance().ResetForTests();
        // The hook is static and captures this fixture. It reads draw at the time of the call, so
        // a test can change the number long after SetUp has run.
        ZQAudioUnit::s_randomDraw = [this] { return draw; };
        // Dropping the old records lets a test count the backend's Play calls from zero.
        backend()->ClearRecords();
        mgr().Init();
    }
    void TearDown() override {
        // The hook from SetUp points into the fixture, which is gone after the test, so one that
        // needs no fixture takes its place.
        ZQAudioUnit::s_randomDraw = [] { return engine::Random::Range(0, 100); };
        mgr().ResetForTests();
    }

    static ZQAudioMgr& mgr() { return ZQAudioMgr::instance(); }
    static ZQAudioUnit* Sound(int i) { return mgr().channels().sound(i); }
    static ZQAudioUnit* Music(int i) { return mgr().channels().music(i); }
    static NullAudioBackend* backend() { return NullAudioBackend::Active(); }
    // Walks the channels upwards, so the result is in ascending order and can be compared directly
    // with a list such as {7}.
    static std::vector<int> PlayingSounds() {
        std::vector<int> out;
        for (int i = 0; i < ZQAudioChannelMgr::SOUND_CHANNEL_COUNT; ++i)
            if (Sound(i)->IsPlaying()) out.push_back(i);
        return out;
    }
    // A channel may hold no clip yet, hence the null test. Clip names come without an extension:
    // playing tick.ogg gives "tick".
    static std::string ClipOf(ZQAudioUnit* u) {
        return u->GetCurrentClip() ? u->GetCurrentClip()->name() : "";
    }

    testsupport::FrameDriver frames{1.0f / 60.0f};
    testsupport::LogCapture log;
    testsupport::PackedContent content;
    int draw = 0;
};

// Ten sound and four music channels make the 14 children, sounds first, so child 10 is music
// channel 0.
TEST_F(AudioTest, TheChannelsAreMadeOnceUnderTheirContainer) {
    auto* container = mgr().channels().container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "ZqAudioContainer");
    ASSERT_EQ(container->childCount(), 14);
    EXPECT_EQ(container->GetChild(0)->name(), "sound chn 0");
    EXPECT_EQ(container->GetChild(9)->name(), "sound chn 9");
    EXPECT_EQ(container->GetChild(10)->name(), "music chn 0");
    EXPECT_EQ(Sound(0)->audioType(), ZQAudioType::Sound);
    EXPECT_EQ(Music(3)->audioType(), ZQAudioType::Music);
    // A second Init must keep the container. Comparing the pointer shows that the channels were
    // not built again.
    mgr().Init();
    EXPECT_EQ(mgr().channels().container(), container);
}

TEST_F(AudioTest, SoundChannelsAreTakenLowestIdleFirstAndAnEleventhSoundIsDropped) {
    for (int i = 0; i < 11; ++i) mgr().PlaySound("long.ogg");
    // Eleven plays leave ten channels busy and ten Play records: the last one neither takes over a
    // channel nor reaches the backend.
    EXPECT_EQ(PlayingSounds().size(), 10u);
    EXPECT_EQ(backend()->Records(NullAudioBackend::Kind::Play).size(), 10u);
    // Freeing a channel in the middle shows that the search looks for the lowest idle one, here 3,
    // and does not just carry on after the last one used.
    Sound(3)->Stop(false);
    mgr().PlaySound("tick.ogg");
    EXPECT_EQ(ClipOf(Sound(3)), "tick");
    // A paused channel is idle.
    mgr().PauseSound("long.ogg");
    // Pausing works by clip name, so the nine channels with "long" fall silent and the tick on 3
    // goes on.
    EXPECT_TRUE(PlayingSounds() == std::vector<int>{3});
    mgr().PlaySound("long.ogg");
    EXPECT_TRUE(Sound(0)->IsPlaying());
    // A clip that ends frees its channel.
    frames.Step(8);
    // Eight frames of 1/60 s are about 0.133 s, longer than the 0.1 s tick.
    EXPECT_FALSE(Sound(3)->IsPlaying());
    // Stop only looks in the cache: an unknown name loads nothing.
    mgr().StopSound("long.ogg");
    EXPECT_FALSE(Sound(0)->IsPlaying());
    mgr().StopSound("never_played.ogg");
    EXPECT_FALSE(mgr().clips().Contains("never_played.ogg"));
}

// The rule has to look at all ten channels before it picks one. A search that stopped at the first
// idle channel would miss the clip on 7 and start it a second time on 0.
TEST_F(AudioTest, OnlyOneDropsAClipAlreadyPlayingAnywhereInTheTen) {
    auto x = mgr().clips().GetAudioClip("x.ogg");
    ASSERT_TRUE(x);
    // Playing on the unit directly goes round the manager's choice of channel, which would have
    // been 0.
    Sound(7)->Play(x, false, false, false);  // channels 0..6 idle
    mgr().PlaySoundOnlyOne("x.ogg");
    EXPECT_EQ(PlayingSounds(), std::vector<int>{7});
    mgr().PlaySoundOnlyOne("long.ogg");
    EXPECT_EQ(ClipOf(Sound(0)), "long");
    Sound(7)->Stop(false);
    // With 7 stopped the clip plays nowhere, so it may start again. It takes 1, as "long" still
    // holds 0.
    mgr().PlaySoundOnlyOne("x.ogg");
    EXPECT_EQ(ClipOf(Sound(1)), "x");
}

TEST_F(AudioTest, MusicChannelsFadesAndTheChosenChannelIsSpared) {
    mgr().PlayMusic("tune_2.ogg", true, false, false);
    mgr().PlayMusic("tune_2b.ogg", true, false, false);  // the same channel: replaced at once
    EXPECT_EQ(ClipOf(Music(2)), "tune_2b");
    // Channel 0 was idle all along, so the clip went to 2 because of its row and not because of
    // the search for an idle channel.
    EXPECT_FALSE(Music(0)->IsPlaying());
    EXPECT_TRUE(log.Contains("ZQAudioMgr PlayMusic: tune_2b on music chn 2"));

    // The others fade out over 51 steps from full and end paused.
    mgr().PlayMusic("tune_0.ogg", true, false, false);
    mgr().PlayMusic("tune_1.ogg", true, false, false);
    mgr().PlayMusic("tune_2.ogg", true, false, true);
    // One step a frame (0.01 s each at 60 frames a second).
    std::vector<float> seen{Music(0)->GetBaseVolume()};
    // Only changed values are recorded. The full volume read before the loop and fifty lower ones,
    // 0.98, 0.96 and so on down to 0, make 51.
    while (Music(0)->IsPlaying() && seen.size() < 100) {
        frames.Step();
        if (Music(0)->GetBaseVolume() != seen.back()) seen.push_back(Music(0)->GetBaseVolume());
    }
    ASSERT_EQ(seen.size(), 51u);
    for (int k = 0; k <= 50; ++k) EXPECT_NEAR(seen[k], 1.0f - 0.02f * k, 1e-5f) << k;
    EXPECT_FALSE(Music(0)->IsPlaying());
    EXPECT_TRUE(Music(0)->source()->isPaused());
    EXPECT_TRUE(Music(1)->source()->isPaused());
    // Channel 2 was playing too, but it is the one chosen for tune_2, so the pause of the others
    // must pass it by and leave its volume full.
    EXPECT_TRUE(Music(2)->IsPlaying());
    EXPECT_FLOAT_EQ(Music(2)->GetBaseVolume(), 1.0f);

    // A row without a channel takes an idle one and is spared by its own pause.
    mgr().PlayMusic("free_tune.ogg", true, false, true);
    // Channels 0 and 1 are both paused and therefore idle; the lower one is taken.
    EXPECT_EQ(ClipOf(Music(0)), "free_tune");
    // Sixty frames outlast the 51 steps, so a fade wrongly started on channel 0 would have paused
    // it by now.
    frames.Step(60);
    EXPECT_TRUE(Music(0)->IsPlaying());
    EXPECT_FLOAT_EQ(Music(0)->source()->volume(), 1.0f);
    EXPECT_TRUE(Music(2)->source()->isPaused());

    // A channel outside 0..3 takes any idle one.
    mgr().PlayMusic("wide_tune.ogg", false, false, false);
    // The row asks for channel 7. Channel 0 is busy with free_tune, so the lowest idle one is 1.
    EXPECT_EQ(ClipOf(Music(1)), "wide_tune");
}

// A fade runs over many frames and can outlive the clip it was started for. Each part of this test
// starts one, interrupts it with another call and checks the volume and the play state that
// follow.
TEST_F(AudioTest, APlayEndsTheFadeBeforeItAndRestoresFullVolumeWithoutAFadeIn) {
    auto tune = mgr().clips().GetAudioClip("tune_1.ogg");
    auto other = mgr().clips().GetAudioClip("tune_2.ogg");
    // Paused by a fade: baseVolume 0; played again without a fade-in: full.
    Music(1)->Play(tune, true, false, false);
    Music(1)->Pause(true);
    // Enough frames for all 51 steps, so the base volume has reached 0 and the channel is paused.
    frames.Step(55);
    EXPECT_FLOAT_EQ(Music(1)->GetBaseVolume(), 0.0f);
    Music(1)->Play(other, true, false, false);
    EXPECT_FLOAT_EQ(Music(1)->GetBaseVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Music(1)->source()->volume(), 1.0f);

    // A fade-out still running cannot stop the clip played after it.
    Music(1)->Stop(true);
    frames.Step(10);
    EXPECT_TRUE(Music(1)->IsFading());
    float halfway = Music(1)->GetBaseVolume();
    EXPECT_LT(halfway, 1.0f);
    Music(1)->Play(tune, true, false, false);
    EXPECT_FALSE(Music(1)->IsFading());
    // Longer than the rest of the old fade. Had Play left it running, it would have stopped the
    // new clip within these frames.
    frames.Step(60);
    EXPECT_TRUE(Music(1)->IsPlaying());

    // A fade-out starts from where the volume is.
    Music(1)->Play(tune, true, true, false);  // fading in
    // Stops the fade-in partway, so that from lies below full volume and the next fade has an
    // unusual starting point.
    frames.Step(25);
    float from = Music(1)->GetBaseVolume();
    Music(1)->Pause(true);
    EXPECT_FLOAT_EQ(Music(1)->GetBaseVolume(), from);
    frames.Step(2);
    // Two frames take off one fiftieth, not two: the first step sets the starting value again and
    // the second goes to 49/50 of it.
    EXPECT_NEAR(Music(1)->GetBaseVolume(), from * 49.0f / 50.0f, 1e-5f);

    // A stop without fade ends a fade-in too.
    Music(1)->Play(tune, true, true, false);
    Music(1)->Stop(false);
    EXPECT_FALSE(Music(1)->IsFading());
}

// A draw up to 50 takes 0.03 off the volume and a higher one adds 0.03, so 0.5 becomes 0.47 at 50
// and 0.53 at 51. The result stays within 0 and 1: 0.01 less 0.03 gives 0. A volume of 0 stays 0
// even on an upward draw, so muted sound is not made audible.
TEST_F(AudioTest, RandomNudgesFollowTheDrawAndStayWithinTheirBounds) {
    struct Case {
        float soundVol;
        int draw;
        float volume;
    };
    for (const Case& c :
         {Case{0.5f, 50, 0.47f}, Case{0.5f, 51, 0.53f}, Case{0.5f, 0, 0.47f}, Case{0.5f, 99, 0.53f},
          Case{1.0f, 99, 1.0f}, Case{0.01f, 0, 0.0f}, Case{0.0f, 99, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "soundVol " << c.soundVol << ", draw " << c.draw);
        ZQAudioVolumeMgr::instance().SetSoundVol(c.soundVol);
        draw = c.draw;
        // Frees channel 0, so that each case lands there and can be read from Sound(0).
        mgr().StopAll();
        mgr().PlaySoundRandomVolue("long.ogg");
        EXPECT_NEAR(Sound(0)->source()->volume(), c.volume, 1e-5f);
        // The nudge is applied to the source alone. The base volume stays 1, which is why applying
        // the stored volume again removes it.
        EXPECT_FLOAT_EQ(Sound(0)->GetBaseVolume(), 1.0f);
        mgr().UpdateSoundVol();  // the nudge is undone
        EXPECT_NEAR(Sound(0)->source()->volume(), c.soundVol, 1e-5f);
    }
}

TEST_F(AudioTest, VolumesAndTheVibrationSwitchAreStored) {
    auto& volumes = ZQAudioVolumeMgr::instance();
    EXPECT_EQ(GData::Get(GDataType::AudioSoundVol, ""), "1");  // written back at Init
    mgr().PlayMusic("tune_0.ogg", true, false, false);
    volumes.SetMusicVol(0.25f);
    // The new volume reaches a channel that is already playing, without another play.
    EXPECT_FLOAT_EQ(Music(0)->source()->volume(), 0.25f);
    volumes.SetSoundVol(0.75f);
    volumes.RecordSoudVol();
    volumes.RecordMusicVol();
    EXPECT_EQ(GData::Get(GDataType::AudioMusicVol, ""), "0.25");
    // The live volumes are moved away from the recorded ones, so the values after Init can only
    // have come from the store.
    volumes.SetSoundVol(1.0f);
    volumes.SetMusicVol(1.0f);
    volumes.Init();
    EXPECT_FLOAT_EQ(volumes.soundVol(), 0.75f);
    EXPECT_FLOAT_EQ(volumes.musicVol(), 0.25f);
    EXPECT_FLOAT_EQ(Music(0)->source()->volume(), 0.25f);
    GData::Set(GDataType::AudioSoundVol, "loud");
    volumes.Init();
    // Text that is no number falls back to full volume and is logged with the text itself.
    EXPECT_FLOAT_EQ(volumes.soundVol(), 1.0f);
    EXPECT_TRUE(log.Contains("the stored sound volume \"loud\" is no number"));

    mgr().SetEnableVibrate(false);
    EXPECT_EQ(GData::GetStr(ZQAudioMgr::ENABLE_MOBILE_VIBRATE, "x"), "");
    EXPECT_FALSE(mgr().GetEnableVibrate());
    // SetEnableVibrate changes both the stored preference and the live property, while
    // EnableVibrate with an argument changes the property alone.
    EXPECT_FALSE(mgr().EnableVibrate());
    mgr().SetEnableVibrate(true);
    EXPECT_EQ(GData::GetStr(ZQAudioMgr::ENABLE_MOBILE_VIBRATE, ""), "TRUE");
    mgr().EnableVibrate(false);  // the property alone: the preference stays
    EXPECT_TRUE(mgr().GetEnableVibrate());
    // Init loads the property from the preference again, so the false set just before is
    // overwritten with true.
    mgr().Init();
    EXPECT_TRUE(mgr().EnableVibrate());
}

TEST_F(AudioTest, UnknownNamesAndBrokenClipsPlayNothingAndReloginStopsEverything) {
    // PlaySoundEx returns the clip's length in seconds, and 0 when the name has no row.
    EXPECT_FLOAT_EQ(mgr().PlaySoundEx("nothing.ogg"), 0.0f);
    EXPECT_TRUE(log.Contains("null == audioCfg, name: nothing.ogg"));
    EXPECT_FALSE(mgr().clips().Contains("nothing.ogg"));
    EXPECT_NEAR(mgr().PlaySoundEx("tick.ogg"), 0.1f, 1e-6f);

    mgr().PlaySound("broken.ogg");
    EXPECT_TRUE(log.Contains("Audio/broken.wav"));
    // The failed clip stays in the cache. Later plays find it there and do not load it again, so
    // the error count taken below must not grow.
    EXPECT_TRUE(mgr().clips().Contains("broken.ogg"));
    const size_t errors = log.Count("broken.wav");
    mgr().PlaySound("broken.ogg");
    mgr().PlayMusic("broken.ogg", false, false, false);
    EXPECT_EQ(log.Count("broken.wav"), errors);  // tried once
    // Channel 0 holds the tick from above. The broken clip has taken no channel, neither as a
    // sound nor as music.
    EXPECT_EQ(PlayingSounds(), std::vector<int>{0});

    // The tick already holds a channel, so nine of these fit and the tenth is dropped; all ten are
    // busy.
    for (int i = 0; i < 10; ++i) mgr().PlaySound("long.ogg");
    // free_tune comes last: its row names no channel, and by then 3 is the only one left.
    for (const char* tune : {"tune_0.ogg", "tune_1.ogg", "tune_2.ogg", "free_tune.ogg"})
        mgr().PlayMusic(tune, true, false, false);
    // No frame is stepped after the event, so the channels must have stopped within the dispatch
    // itself, without a fade.
    EventDispatcher::instance().DispatchEvent("RELOGIN");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Sound(i)->IsPlaying());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Music(i)->IsPlaying());
}

TEST_F(AudioTest, BadTableRowsAreLoggedAndTheOthersKept) {
    content.Table("audioConfig", R"(<root>
        <item id="1" name="tick.ogg"/>
        <item id="2"/>
        <item id="3" name="tick.ogg"/>
        <item name="bad_id.ogg" id="x4"/>
        <item id="5" name="bad_channel.ogg" channel="left"/>
        <item id="2" name="long.ogg"/>
    </root>)");
    // The table was replaced after SetUp had loaded it, so Init has to run again to read the new
    // rows.
    mgr().Init();
    const auto* table = ZQAudioCfg::instance().audioCfg.get();
    ASSERT_NE(table, nullptr);
    // Two of six rows remain. The row without a name does not use up id 2, which long.ogg carries
    // further down.
    EXPECT_EQ(table->GetAllItems().size(), 2u);
    // Of two rows with the same name the first is kept, so the id is 1 and not 3.
    EXPECT_EQ(ZQAudioCfg::instance().GetItem("tick.ogg")->id, 1);
    EXPECT_NE(ZQAudioCfg::instance().GetItem("long.ogg"), nullptr);
    EXPECT_EQ(ZQAudioCfg::instance().GetItem("bad_id.ogg"), nullptr);
    // A channel that is no number drops the whole row; the clip is not kept as one without a
    // channel.
    EXPECT_EQ(ZQAudioCfg::instance().GetItem("bad_channel.ogg"), nullptr);
    EXPECT_TRUE(log.Contains("has no name"));
    EXPECT_TRUE(log.Contains("the same key,key:tick.ogg"));
    EXPECT_TRUE(log.Contains("bad_id.ogg of audioConfig does not parse"));
}

TEST_F(AudioTest, TheScriptsPlayThroughTheSameManagers) {
    // Scripts see the volume and the vibration switch as plain properties, where the C++ side has
    // methods. The length is compared with 0.09 to leave room for rounding below 0.1.
    LuaManager::GetInstance().state().DoString(R"lua(
        local audio = ZQSystem.ZQAudioMgr.instance
        audio:PlayMusic("tune_0.ogg", true, false, false)
        assert(audio:PlaySoundEx("tick.ogg") > 0.09)
        ZQSystem.ZQAudioVolumeMgr.instance.musicVol = 0.5
        audio.EnableVibrate = false
        assert(audio.EnableVibrate == false)
        assert(ZQSystem.ZQAudioMgr.ENABLE_MOBILE_VIBRATE == "ENABLE_MOBILE_VIBRATE")
    )lua");
    // The script state is closed before the checks, so they read what the C++ managers themselves
    // have kept.
    LuaManager::Close();
    EXPECT_EQ(ClipOf(Music(0)), "tune_0");
    EXPECT_FLOAT_EQ(Music(0)->source()->volume(), 0.5f);
    EXPECT_FALSE(mgr().EnableVibrate());
    // The volume manager is a singleton too, so the halved music volume is set back to full.
    ZQAudioVolumeMgr::instance().SetMusicVol(1.0f);
}

}  // namespace
}  // namespace client::ZQSystem
