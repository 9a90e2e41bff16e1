// The channel table packed with the client: loading it from the built-in
// folder without ever stopping the start, and the per-channel answers.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "foundation/config/PlatformChannelCfg.h"
#include "startup/res/ParamMgr.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using client::AppChannel;
using client::AppParam;
using client::ParamMgr;
using client::DEdiro::PlatformChannelCfg;

// The rows are uneven on purpose of the checks below: 1001 has a postfix attribute that differs
// from its id, while 1002 has another showShare value and no bundleId.
constexpr const char* kTable = R"(<PlatformChannelCfg>
  <item channel_id="1001" id="gw" postfix="other" showShare="1" bundleId="com.a" extendedParams="x=1"/>
  <item channel_id="1002" id="hw" showShare="2"/>
</PlatformChannelCfg>)";

// The configuration and the start parameters are process-wide, so both are reset before and after
// each test. The data path points to a temporary folder that holds no table until a test writes
// one.
class PlatformChannelCfgTest : public ::testing::Test {
protected:
    void SetUp() override {
        cfg().Reset();
        ParamMgr::param.reset();
        engine::Application::SetDataPath(dir.str());
    }
    void TearDown() override {
        cfg().Reset();
        ParamMgr::param.reset();
        engine::Application::Reset();
    }
    static PlatformChannelCfg& cfg() { return PlatformChannelCfg::instance(); }
    // Replaces the whole parameter object, so nothing from the former channel remains. The cast
    // lets a test choose a number that has no row, such as 7.
    static void SetChannel(int channel) {
        ParamMgr::param = std::make_shared<AppParam>();
        ParamMgr::param->channel = static_cast<AppChannel>(channel);
    }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

// Before a load the row list is null and not empty, and lookups stay silent. After a load, a
// lookup for an unknown channel is logged.
TEST_F(PlatformChannelCfgTest, LookupsBeforeLoadGiveNothingAndLogNothing) {
    EXPECT_EQ(cfg().GetAllCfgs(), nullptr);
    EXPECT_EQ(cfg().GetChannelCfg(1001), nullptr);
    EXPECT_FALSE(cfg().GetBundleId(1001));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(PlatformChannelCfgTest, RowsAndTheCurrentChannelsAnswers) {
    dir.Write("PlatformChannelCfg.xml", kTable);
    cfg().LoadCfg();
    ASSERT_TRUE(cfg().loaded());
    EXPECT_EQ(cfg().GetAllCfgs()->size(), 2u);
    const auto* row = cfg().GetChannelCfg(1001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->postfix, "gw") << "the postfix is the id, whatever the attribute says";
    EXPECT_EQ(cfg().GetBundleId(1001), "com.a");

    EXPECT_EQ(cfg().GetChannelCfg(42), nullptr);
    EXPECT_FALSE(cfg().GetBundleId(42));
    // The count is 2 because GetChannelCfg(42) and GetBundleId(42) each log their own miss.
    EXPECT_EQ(log.Count("null == ChannelCfg, channelId: 42"), 2u);

    struct Case {
        int channel;
        std::string postfix;
        bool share;
    };
    // Sharing is open for showShare "1" and closed for "2". Channel 7 has no row, so it gets the
    // postfix "0000" and no sharing.
    for (const Case& c : {Case{1001, "gw", true}, Case{1002, "hw", false}, Case{7, "0000", false}}) {
        SetChannel(c.channel);
        EXPECT_EQ(PlatformChannelCfg::GetChannelPostfix(), c.postfix) << c.channel;
        EXPECT_EQ(PlatformChannelCfg::CheckShareSwitchOpen(), c.share) << c.channel;
    }
}

// A missing or broken table is logged and never stops the start: the rows
// before a fault are kept, every other lookup misses.
TEST_F(PlatformChannelCfgTest, MissingOrMalformedTablesAreLoggedNotRaised) {
    // No table has been written yet, so the load finds no file. It must log exactly one message
    // and leave the table unloaded.
    EXPECT_NO_THROW(cfg().LoadCfg());
    EXPECT_FALSE(cfg().loaded());
    EXPECT_EQ(log.Texts().size(), 1u);
    EXPECT_EQ(log.Count("Config table PlatformChannelCfg: cannot read " +
                        (dir / "PlatformChannelCfg.xml").string()),
              1u);

    log.Clear();
    // The text ends inside the second item's id. The first item is complete by then, so its row is
    // kept and the table still counts as loaded.
    dir.Write("PlatformChannelCfg.xml",
              "<PlatformChannelCfg><item channel_id=\"1001\" id=\"gw\"/><item channel_id=\"1002\" id=");
    EXPECT_NO_THROW(cfg().LoadCfg());
    EXPECT_TRUE(log.Contains("not well-formed XML"));
    ASSERT_TRUE(cfg().loaded());
    ASSERT_NE(cfg().GetChannelCfg(1001), nullptr);
    EXPECT_EQ(cfg().GetChannelCfg(1001)->id, "gw");

    // A bad number in a row: that row is reported, the table stays.
    cfg().Reset();
    log.Clear();
    // The bad row comes first here, so finding 1001 shows that reading went on after it.
    dir.Write("PlatformChannelCfg.xml",
              R"(<r><item channel_id="abc" id="x"/><item channel_id="1001" id="gw"/></r>)");
    EXPECT_NO_THROW(cfg().LoadCfg());
    ASSERT_TRUE(cfg().loaded());
    EXPECT_NE(cfg().GetChannelCfg(1001), nullptr);
    // Comparing the full list proves that the bad row gives these two messages and that the good
    // row and its lookup add none.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "InitFile error format error for field channel_id, value is abc, error message = "
                  "not a decimal integer",
                  "Init Config File Error"}));
}

}  // namespace
