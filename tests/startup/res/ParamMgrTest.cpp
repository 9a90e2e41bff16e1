/*
 * Checks how the start parameters are read from cfg_setting.txt, overridden by the SDK channel,
 * reconciled with the channel remembered in the preferences and written back. Much of the state is
 * static or held by singletons, so the fixture resets it before and after each test. ReadFile
 * reads only while param is null and runs its callback after the channel is settled. With a bad
 * file or SDK channel the callback does not run, and the tests take that as the sign of failure.
 * The other tests cover the names and URLs derived from the channel.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/table/MyInfoMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "foundation/config/GData.h"
#include "foundation/config/PlatformChannelCfg.h"
#include "startup/res/ParamMgr.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "update/GameServerMgr.h"

namespace client {
namespace {

// Only 1001 has extended parameters. A channel without a row, such as 4242 below, leads to the
// fallback name.
constexpr const char* kChannelTable = R"(<root>
  <item channel_id="1001" id="gw" extendedParams="a=1" showShare="1"/>
  <item channel_id="30001" id="fb" showShare="2"/>
</root>)";

class ParamMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath((dir / "persistent").string());
        engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
        engine::Prefs::Reload();
        engine::Prefs::DeleteAll();
        ParamMgr::param.reset();
        // The member is read when the source is called, so a test may set sdkChannel at any point
        // before Read(). The lambda captures this, so TearDown has to replace it.
        ParamMgr::channelMsgSource = [this] { return sdkChannel; };
        DEdiro::PlatformChannelCfg::instance().Reset();
        QUpdater::GameServerMgr::instance().cacheSvrDefaultValueChange = false;
    }
    void TearDown() override {
        ParamMgr::param.reset();
        ParamMgr::channelMsgSource = [] { return std::string(); };
        DEdiro::PlatformChannelCfg::instance().Reset();
        QUpdater::GameServerMgr::instance().cacheSvrDefaultValueChange = false;
        engine::Prefs::DeleteAll();
        engine::Application::Reset();
    }

    void WriteSettings(const std::string& text) { dir.Write("streaming/cfg_setting.txt", text); }
    // Runs ReadFile across frames; true when done ran.
    bool Read() {
        bool done = false;
        ParamMgr::ReadFile([&] { done = true; });
        // The callback gets up to 30 frames and two more after that. A false result means it never
        // came, which is how a refused file shows.
        frames.StepUntil([&] { return done; }, 30);
        frames.Step(2);
        return done;
    }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    testsupport::FrameDriver frames;
    std::string sdkChannel;
};

// One row gives the remembered channel and the one now in param, then what AdjustChannel must
// leave in param, in ChannelSign and in CurServerEnvi. The sign is text because the stored value
// may be no number at all.
struct AdjustCase {
    const char* name;
    const char* remembered;  // nullptr: first run
    std::int32_t channel;
    bool serverDefaultChanged;
    std::int32_t expectChannel;
    const char* expectSign;
    bool expectEnviCleared;
};

TEST_F(ParamMgrTest, AdjustChannelAgainstTheRememberedChannel) {
    // The remembered channel wins when the first characters agree and the numbers differ by less
    // than 150: 1150 - 1001 = 149 keeps 1001, while 1151 - 1001 = 150 takes 1151. 30001 and 3000
    // share the 3 but lie 27001 apart, so the new one is taken. A changed server default takes the
    // new channel even at a difference of 49.
    const AdjustCase cases[] = {
        {"first run", nullptr, 1050, false, 1050, "1050", true},
        {"same channel", "1001", 1001, false, 1001, "1001", false},
        {"near channel keeps the remembered one", "1001", 1050, false, 1001, "1001", true},
        {"difference 149 is still near", "1001", 1150, false, 1001, "1001", true},
        {"difference 150 is another server", "1001", 1151, false, 1151, "1151", true},
        {"first digit differs", "1001", 2001, false, 2001, "2001", true},
        {"same first digit, far apart", "30001", 3000, false, 3000, "3000", true},
        {"server default changed", "1001", 1050, true, 1050, "1050", true},
        // The first characters compared are " " and "1".
        {"blanks around the remembered number", " 1001 ", 1050, false, 1050, "1050", true},
        {"remembered text is no number", "abc", 1050, false, 1050, "abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one preference store, so it is emptied for each; otherwise the "first
        // run" case could find a channel left by another row.
        engine::Prefs::DeleteAll();
        if (c.remembered) GData::Set(GDataType::ChannelSign, c.remembered);
        GData::Set(GDataType::CurServerEnvi, "5");
        QUpdater::GameServerMgr::instance().cacheSvrDefaultValueChange = c.serverDefaultChanged;
        ParamMgr::param = std::make_shared<AppParam>();
        ParamMgr::param->channel = static_cast<AppChannel>(c.channel);

        ParamMgr::AdjustChannel();

        EXPECT_EQ(static_cast<std::int32_t>(ParamMgr::param->channel), c.expectChannel);
        EXPECT_EQ(GData::Get(GDataType::ChannelSign, "-1"), c.expectSign);
        // Cleared means stored as empty text: a deleted key would return "none" here. The "5"
        // survives when the channel is unchanged or the remembered text is no number.
        EXPECT_EQ(GData::Get(GDataType::CurServerEnvi, "none"), c.expectEnviCleared ? "" : "5");
    }
}

TEST_F(ParamMgrTest, ReadFileParsesTheSettingsOnceAndLogsThem) {
    WriteSettings(R"({"channel": 30001, "identifier": "build7"})");
    ASSERT_TRUE(Read());
    ASSERT_TRUE(ParamMgr::param);
    EXPECT_EQ(ParamMgr::param->channel, AppChannel::Facebook);
    EXPECT_EQ(ParamMgr::param->identifier, "build7");
    EXPECT_TRUE(log.Contains("AppParam============\nchannel: Facebook\nidentifier: build7\n"));
    // With nothing remembered, reading the file also stores its channel, which gives the next
    // start something to compare with.
    EXPECT_EQ(GData::Get(GDataType::ChannelSign, "-1"), "30001");

    // Later calls keep the parameters and run their callback at once.
    WriteSettings(R"({"channel": 1001})");
    bool again = false;
    // No frame is stepped here, so the callback has to run inside the call.
    ParamMgr::ReadFile([&] { again = true; });
    EXPECT_TRUE(again);
    EXPECT_EQ(ParamMgr::param->channel, AppChannel::Facebook);
}

TEST_F(ParamMgrTest, MissingKeysKeepDefaultsAndTheSdkChannelWins) {
    WriteSettings("{}");
    // The file names no channel, so the SDK text replaces the default one. 2001 has no name in the
    // enum and is logged as a number.
    sdkChannel = "2001";
    ASSERT_TRUE(Read());
    EXPECT_EQ(static_cast<int>(ParamMgr::param->channel), 2001);
    EXPECT_EQ(ParamMgr::param->identifier, "");
    EXPECT_TRUE(log.Contains("channel: 2001\n"));
}

TEST_F(ParamMgrTest, FailuresAreLoggedAndStopTheStart) {
    // No settings file at all.
    EXPECT_FALSE(Read());
    EXPECT_FALSE(ParamMgr::param);
    EXPECT_TRUE(log.Contains("ParamMgr.ReadFile: the settings file cannot be read"));

    // A settings file that is no JSON object.
    WriteSettings("channel=1001");
    EXPECT_FALSE(Read());
    EXPECT_FALSE(ParamMgr::param);
    EXPECT_TRUE(log.Contains("ParamMgr.ReadFile: the settings file is not valid"));

    // Channels that do not fit an int32 are refused, never narrowed.
    for (const char* channel : {"1e20", "4294968297", "-2147483649", "1001.5", "\"1001\""}) {
        log.Clear();
        // The value is inserted raw, so the last one arrives as a JSON string. 4294968297 is 2^32
        // + 1001 and would turn into the valid channel 1001 if it were narrowed.
        WriteSettings(std::string(R"({"channel": )") + channel + "}");
        EXPECT_FALSE(Read()) << channel;
        EXPECT_FALSE(ParamMgr::param) << channel;
        EXPECT_TRUE(
            log.Contains("the settings file is not valid: \"channel\" must be a whole number from "
                         "-2147483648 to 2147483647, got "))
            << channel;
    }

    // An SDK channel that is no decimal number: the file's channel stays, unreconciled.
    WriteSettings(R"({"channel": 1001})");
    sdkChannel = "12ab";
    // param is filled before the SDK message is judged, so it stays set although the callback does
    // not run. After the file errors above it is null.
    EXPECT_FALSE(Read());
    ASSERT_TRUE(ParamMgr::param);
    EXPECT_EQ(ParamMgr::param->channel, AppChannel::Official);
    EXPECT_TRUE(log.Contains("the SDK channel message is not a decimal number: \"12ab\""));
    EXPECT_EQ(GData::Get(GDataType::ChannelSign, "-1"), "-1");
}

TEST_F(ParamMgrTest, ChannelNameAndExtendedParamsComeFromTheChannelTable) {
    ParamMgr::param = std::make_shared<AppParam>();
    EXPECT_EQ(ParamMgr::param->channelName(), "wc");
    EXPECT_TRUE(log.Contains("channelName get Error, null == cfg, channel: 1001"));
    EXPECT_FALSE(AppParam::extendedParams());

    DEdiro::PlatformChannelCfg::instance().LoadFromText(kChannelTable);
    EXPECT_EQ(ParamMgr::param->channelName(), "gw");
    EXPECT_EQ(AppParam::extendedParams(), "a=1");
    // The name is looked up from the current channel on each call, so changing the channel is
    // enough to change the result.
    ParamMgr::param->channel = static_cast<AppChannel>(4242);
    EXPECT_EQ(ParamMgr::param->channelName(), "wc");
    EXPECT_TRUE(log.Contains("channelName get Error, null == cfg, channel: 4242"));
}

TEST_F(ParamMgrTest, TextFormsAndTheUseSectionSwitch) {
    EXPECT_EQ(ToString(AppChannel::Official), "Official");
    EXPECT_EQ(ToString(AppChannel::Facebook), "Facebook");
    EXPECT_EQ(ToString(static_cast<AppChannel>(1050)), "1050");
    EXPECT_TRUE(AppParam::UseSection());
    EXPECT_TRUE(log.Contains("ParamMgr.UseSection(): True"));
}

TEST_F(ParamMgrTest, OfficialUrlsCarryEnvironmentMemberAndChannel) {
    engine::Settings::SetValue("gamedef.callback_host", "cb.example:81");
    engine::Settings::SetValue("gamedef.promote_host", "pr.example");
    ParamMgr::param = std::make_shared<AppParam>();
    MyInfoMgr::instance().SetMemberId(77);
    auto& servers = QUpdater::GameServerMgr::instance();
    // The server manager and the member id are shared by the whole process, so the environment is
    // saved here and put back at the end.
    const auto envi = servers.serverEnvi();

    // Environment 60 gives env=prd and 1 gives env=dev. This URL carries the channel's name,
    // Official, while the promote URL below carries its number, 1001.
    servers.SetCurServerEnvi(60);
    EXPECT_EQ(GameDef::s_offiicialUrl(),
              "http://cb.example:81/nerio-web/wechat/register?env=prd&memberid=77&channel=Official");
    servers.SetCurServerEnvi(1);
    EXPECT_EQ(GameDef::s_offiicialUrl(),
              "http://cb.example:81/nerio-web/wechat/register?env=dev&memberid=77&channel=Official");
    EXPECT_EQ(GameDef::s_officialRealUrl(), "http://pr.example/nerio-web/promote3?channel=1001");

    servers.SetCurServerEnvi(envi);
    MyInfoMgr::instance().SetMemberId(0);
}

TEST_F(ParamMgrTest, SafeFileWritesWhatReadFileReads) {
    // SafeFile does not create missing folders, as the last check with no/such shows, so the
    // folder has to exist first.
    std::filesystem::create_directories(dir / "streaming");
    ParamMgr::param = std::make_shared<AppParam>();
    ParamMgr::param->channel = static_cast<AppChannel>(1050);
    ParamMgr::param->identifier = "x";
    ASSERT_TRUE(ParamMgr::SafeFile());
    auto j = nlohmann::json::parse(dir.Read("streaming/cfg_setting.txt"));
    // The channel is written as a number and not as its text form, since ReadFile refuses a quoted
    // one.
    EXPECT_EQ(j.at("channel"), 1050);
    EXPECT_EQ(j.at("identifier"), "x");

    engine::Application::SetStreamingAssetsPath((dir / "no" / "such").string());
    EXPECT_FALSE(ParamMgr::SafeFile());
}

}  // namespace
}  // namespace client
