#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/XmlCfgUtil.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "net/socket/NetMsgDispatcher.h"
#include "support/LogCapture.h"
#include "ui/LoadingTips.h"
#include "ui/screens/GameRankMgr.h"
#include "ui/screens/RankNetMsgProcessor.h"

using namespace client;

namespace {

SpRpcResult Message(SpRpcOp op, const std::string& name) {
    return SpRpcResult(1, std::make_shared<SpProtocol>(name, 1), op, SpObject::Table({"v", 1}));
}

}  // namespace

// The client's router makes the rankings' processor when it is built, and
// every decoded request and response passes it before the handlers: a rank
// part that came unasked is already refused when the handler runs.
TEST(RankNetMsgProcessorTest, TheRouterPassesEveryMessageToTheRankingsFirst) {
    NetMsgDispatcher d;
    ASSERT_NE(dynamic_cast<RankNetMsgProcessor*>(d.processor()), nullptr);
    testsupport::LogCapture logs;
    bool refusedFirst = false;
    int owner = 0;
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, "gold_rank_partial",
                               {&owner, "h", [&](const std::string&, const SpObjectPtr&) {
                                    refusedFirst = logs.Contains("gold ranking came unasked");
                                }});
    d.onRecvData(Message(SpRpcOp::Request, "gold_rank_partial"));
    EXPECT_TRUE(refusedFirst) << "the processor ran before the handler";
    d.onRecvData(Message(SpRpcOp::Request, "heartbeat"));  // not a rank protocol
    EXPECT_EQ(logs.Count("came unasked"), 1u);
    EXPECT_EQ(GameRankMgr::ins().entry(RankType::gold), nullptr);
    NetMsgDispatcher::Unregister(NetMsgDispatcher::Request, "gold_rank_partial", {&owner, "h", nullptr});
}

// The loading tips are read once and kept, until the localisation drops
// them once its translation tables are in: the next read takes the table again.
TEST(LoadingTipsTest, TheKeptTableIsDroppedByTheLocalisationAndReadAgain) {
    std::map<std::string, std::string> tables = {
        {"loadingTipsCfg", R"(<root><item id="1" text="first"/><item id="2" text="second"/></root>)"}};
    XmlCfgUtil::SetTableTextProvider([&](bool, const std::string& name) {
        auto it = tables.find(name);
        return it == tables.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
    });
    LoadingTips::DropCache();
    EXPECT_EQ(LoadingTips::Tips(), (std::vector<std::string>{"first", "second"}));
    tables["loadingTipsCfg"] = R"(<root><item id="1" text="translated"/></root>)";
    EXPECT_EQ(LoadingTips::Tips(), (std::vector<std::string>{"first", "second"})) << "kept";

    auto& l10n = LocalizationMgr::instance();
    l10n.ResetForTests();
    for (int step = 0; step < 7; ++step) l10n.Parse();
    EXPECT_TRUE(LoadingTips::cached()) << "dropped only by the last step";
    l10n.Parse();
    EXPECT_FALSE(LoadingTips::cached());
    EXPECT_EQ(LoadingTips::Tips(), std::vector<std::string>{"translated"});

    l10n.ResetForTests();
    LoadingTips::DropCache();
    XmlCfgUtil::SetTableTextProvider(nullptr);
}
