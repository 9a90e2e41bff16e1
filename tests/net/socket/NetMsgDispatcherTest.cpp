#include <gtest/gtest.h>

#include "net/socket/NetMsgDispatcher.h"
#include "net/socket/NetTrafficStats.h"
#include "net/socket/NoResendProtoList.h"
#include "startup/core/Registrations.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

SpRpcResult Message(SpRpcOp op, const std::string& name, int session = 0) {
    return SpRpcResult(session, std::make_shared<SpProtocol>(name, 1), op, SpObject::Table({"v", 1}));
}

struct Recorder : BaseNetMsgProcessor {
    std::vector<std::string> calls;
    void onServerRequest(const std::string& n, const SpObjectPtr&, int32_t s) override {
        calls.push_back("req " + n + " " + std::to_string(s));
    }
    void onServerResponse(const std::string& n, const SpObjectPtr&, int32_t s) override {
        calls.push_back("resp " + n + " " + std::to_string(s));
    }
};

}  // namespace

TEST(NetMsgDispatcherTest, HandlersByKindAndNameInRegistrationOrder) {
    Recorder* processor = nullptr;
    NetMsgDispatcher::SetProcessorFactory([&] {
        auto p = std::make_unique<Recorder>();
        processor = p.get();
        return p;
    });
    NetMsgDispatcher d;
    NetMsgDispatcher::SetProcessorFactory(nullptr);
    std::vector<std::string> calls;
    auto h = [&](const char* tag) {
        return NetMsgDispatcher::Handler{&calls, tag,
                                         [&calls, tag](const std::string& n, const SpObjectPtr& v) {
                                             calls.push_back(std::string(tag) + ":" + n);
                                         }};
    };
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, "a", h("first"));
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, "a", h("second"));
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, "a", h("first"));  // moves to the end, once
    NetMsgDispatcher::Register(NetMsgDispatcher::Response, "a", h("resp"));
    d.onRecvData(Message(SpRpcOp::Request, "a", 4));
    EXPECT_EQ(calls, (std::vector<std::string>{"second:a", "first:a"}));
    calls.clear();
    d.onRecvData(Message(SpRpcOp::Response, "a", 5));
    d.onRecvData(Message(SpRpcOp::Response, "b", 6));  // no handler: only the processor
    EXPECT_EQ(calls, (std::vector<std::string>{"resp:a"}));
    ASSERT_NE(processor, nullptr);
    EXPECT_EQ(processor->calls, (std::vector<std::string>{"req a 4", "resp a 5", "resp b 6"}));

    testsupport::LogCapture logs;
    d.onRecvData(Message(SpRpcOp::Unknown, "a"));
    EXPECT_TRUE(logs.Contains("onRecvData error,result.Op:2"));

    // A new dispatcher starts with empty tables.
    NetMsgDispatcher again;
    EXPECT_EQ(NetMsgDispatcher::HandlerCount(NetMsgDispatcher::Request, "a"), 0u);
    client::InstallClient();  // the client's own processor again, for the tests after this one
}

TEST(NetMsgDispatcherTest, SelfRemovalAndFailingHandlers) {
    NetMsgDispatcher d;
    int once = 0, after = 0;
    NetMsgDispatcher::Handler self{&once, "self", nullptr};
    self.fn = [&](const std::string&, const SpObjectPtr&) {
        ++once;
        NetMsgDispatcher::Unregister(NetMsgDispatcher::Request, "p", self);
    };
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, "p", self);
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, "p",
                               {&after, "thrower", [&](const std::string&, const SpObjectPtr&) {
                                    ++after;
                                    throw std::runtime_error("handler broke");
                                }});
    testsupport::LogCapture logs;
    d.onRecvData(Message(SpRpcOp::Request, "p"));
    d.onRecvData(Message(SpRpcOp::Request, "p"));
    EXPECT_EQ(once, 1);
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(logs.Contains("exception: "));
    EXPECT_TRUE(logs.Contains("handler broke"));
    EXPECT_TRUE(logs.Contains("environment stackTrace: "));
    EXPECT_EQ(NetMsgDispatcher::HandlerCount(NetMsgDispatcher::Request, "p"), 1u);
}

TEST(NoResendProtoListTest, FixedAndAddedNames) {
    EXPECT_TRUE(NoResendProtoList::Contains("heartbeat"));
    EXPECT_TRUE(NoResendProtoList::Contains("get_freeflow_info"));
    EXPECT_FALSE(NoResendProtoList::Contains("heartbeat_pause"));
    EXPECT_FALSE(NoResendProtoList::Contains("heartbeat_resume"));
    EXPECT_FALSE(NoResendProtoList::Contains("Heartbeat"));
    // The run-time list lives for the process: a fresh name per run.
    static int run = 0;
    std::string added = "test_added_proto_" + std::to_string(++run);
    EXPECT_FALSE(NoResendProtoList::Contains(added));
    NoResendProtoList::Add(added);
    EXPECT_TRUE(NoResendProtoList::Contains(added));
}

TEST(NetTrafficStatsTest, CountsOnlyWhileEnabled) {
    auto& stats = NetTrafficStats::GetInstance();
    stats.Clear();
    NetTrafficStats::SendData("gm", 10);
    EXPECT_TRUE(stats.Sent().empty());
    NetTrafficStats::SetEnabled(true);
    NetTrafficStats::SendData("gm", 10);
    NetTrafficStats::SendData("gm", 6);
    NetTrafficStats::RecvData(Message(SpRpcOp::Response, "gm"), 24);
    NetTrafficStats::SetEnabled(false);
    EXPECT_EQ(stats.Sent().at("gm"), 16);
    EXPECT_EQ(stats.Received().at("gm"), 24);
    std::string report = stats.Report();
    EXPECT_NE(report.find("Proto:gm,Size:16Byte/"), std::string::npos);
    EXPECT_NE(report.find("Proto:gm,Size:24Byte/"), std::string::npos);
    stats.Clear();
}
