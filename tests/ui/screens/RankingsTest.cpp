// The rankings against our loopback game server: a refresh collected from
// the answer and the pushes in arrival order, the five-minute cache, the
// overlay, one request per list in flight, and a server that fails or never
// ends its list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../panels/PanelFixture.h"
#include "net/socket/ClientNet.h"
#include "support/GameServerFixture.h"
#include "ui/panels/CommonUi.h"
#include "ui/screens/GameRankMgr.h"

namespace client::paneltest {
namespace {

using gameserver::GameServer;

// Each test talks to its own game server over a real loopback socket. The rankings, the connection
// and the overlay are process-wide singletons or statics, so SetUp and TearDown both reset them; a
// list left by one test would otherwise be served as fresh in the next.
class RankingsTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        PackWaitLoadingOverlay(content);
        CommonUi::DestroyWaitLoadingPanel();
        ranks().Clear();
        // Stands in for the script panel. It records one line per hand-over: the tab, the ranks in
        // list order, then the ranks of the rows without userInfo. "gold:1,2 bare 2" would mean
        // two rows, the second without a user.
        lua().DoString(R"lua(
            CommonRankPanel = {}
            function CommonRankPanel.TabInfoParase(list, tab)
                local order = {}
                for i, row in ipairs(list) do order[i] = tostring(row.rank) end
                local bare = {}
                for i, row in ipairs(list) do if row.userInfo == nil then bare[#bare + 1] = tostring(row.rank) end end
                record(tab .. ":" .. table.concat(order, ",") .. " bare " .. table.concat(bare, ","))
            end
        )lua");
        ASSERT_TRUE(server.Start());
        ClientNet::Initialize();
        net = ClientNet::instance();
        net->Connect("127.0.0.1", server.port(), false);
        // The connection completes while frames run, so the test steps frames instead of blocking.
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return net->IsConnected(); }));
        ranks().RankEventRegist();
    }
    void TearDown() override {
        ranks().RankEventUnRegist();
        ranks().Clear();
        // TearDown also runs when an ASSERT stopped SetUp early, and then net may still be null.
        if (net) net->Close();
        CommonUi::DestroyWaitLoadingPanel();
        PanelTest::TearDown();
    }
    static GameRankMgr& ranks() { return GameRankMgr::ins(); }
    bool Overlay() const { return static_cast<bool>(CommonUi::s_waitLoadingPanel); }
    // Runs frames until the script has been handed a list.
    bool UntilShown() {
        // Returns at once if something is already recorded, so call Take() first to empty the
        // record between two waits.
        return frames.StepUntilAnswered([&] { return !recorded.empty(); });
    }

    testsupport::GameServerFixture server;
    testsupport::PackedContent content;
    ClientNet* net = nullptr;
};

TEST_F(RankingsTest, ARefreshCollectsTheAnswerAndThePushesInArrivalOrder) {
    ranks().updateRichRank();
    EXPECT_TRUE(Take().empty()) << "nothing held yet";
    EXPECT_TRUE(Overlay());
    // This read returns null and must not send a second request; the count of 1 further down
    // proves it.
    EXPECT_EQ(ranks().GetRankData(RankType::gold), nullptr) << "a read while collecting waits";
    ASSERT_TRUE(UntilShown());
    EXPECT_EQ(Take(), std::vector<std::string>{"gold:1,2,3,4,5,6,7,8 bare 6"});
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(server->RequestCount("get_gold_rank"), 1);
    auto requests = server->Requests();
    for (const auto& r : requests) {
        if (r.name == "get_gold_rank") {
            EXPECT_EQ(SpObject::GetInt(r.value, "rank_page"), 1);
        }
    }
    auto rows = ranks().GetRankData(RankType::gold);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 8u);
    EXPECT_EQ((*rows)[0]->userInfo->nickname, "player 1");
    // The score falls by one per rank, so the last of the eight rows holds 999992.
    EXPECT_EQ((*rows)[7]->score, 1000000 - 8);
    EXPECT_EQ((*rows)[7]->type, RankType::gold);

    // Fresh: straight to the script, no overlay and no request.
    ranks().updateRichRank();
    EXPECT_EQ(Take(), std::vector<std::string>{"gold:1,2,3,4,5,6,7,8 bare 6"});
    EXPECT_FALSE(Overlay());

    // The city list answers without rows and pushes six.
    ranks().updateCityBuildRank();
    // With no rows in the answer, the list starts at rank 3: pushes alone are enough to build and
    // show a list.
    ASSERT_TRUE(UntilShown());
    EXPECT_EQ(Take(), std::vector<std::string>{"city:3,4,5,6,7,8 bare 6"});
    EXPECT_EQ(server->RequestCount("get_city_star_rank"), 1);

    // The arcade list is none of the server's: never asked, never shown.
    EXPECT_EQ(ranks().GetRankData(RankType::arcadeScore), nullptr);
    // The second read checks that the first left no state behind that would open the overlay or
    // hand over a list.
    EXPECT_EQ(ranks().GetRankData(RankType::arcadeScore), nullptr);
    EXPECT_FALSE(Overlay());
    // Gives a late answer ten frames to show up before the record is checked.
    frames.Step(10);
    EXPECT_TRUE(Take().empty());
}

TEST_F(RankingsTest, AListIsServedForFiveMinutesThenAskedForAgain) {
    ranks().updateRichRank();
    ASSERT_TRUE(UntilShown());
    Take();
    frames.SetDt(1.0f);
    // 298 frames of one second stay below the 300 s limit; the two frames further down cross it.
    frames.Step(298);
    EXPECT_TRUE(ranks().GetRankData(RankType::gold)) << "299 s after the end";
    EXPECT_EQ(server->RequestCount("get_gold_rank"), 1);
    frames.Step(2);
    // The read itself notices the expiry, sends the new request and opens the overlay.
    EXPECT_EQ(ranks().GetRankData(RankType::gold), nullptr) << "301 s after the end";
    EXPECT_TRUE(server->WaitForRequest("get_gold_rank", 2));
    EXPECT_TRUE(Overlay());
    // Back to short frames before waiting: at one second each, 15 frames would use up the
    // request's 15 s limit.
    frames.SetDt(0.02f);
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return ranks().GetRankData(RankType::gold) != nullptr; }));
    EXPECT_EQ(ranks().GetRankData(RankType::gold)->size(), 8u) << "a new list, not the old one twice";
}

TEST_F(RankingsTest, AnErrorCodeOrAMissingEndClosesTheOverlayAndEndsTheRequest) {
    testsupport::LogCapture logs;
    server->SetMode(GameServer::Mode::RankError);
    ranks().updateRichRank();
    // A failed request hands nothing to the script, so UntilShown() would never succeed; the
    // in-flight flag is what ends the wait.
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return !ranks().requestInFlight(RankType::gold); }));
    EXPECT_TRUE(logs.Contains("GameRankMgr: get_gold_rank answered error_code 5"));
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(Take().empty());

    server->SetMode(GameServer::Mode::RankWithoutEnd);
    frames.Step(5);
    EXPECT_EQ(server->RequestCount("get_gold_rank"), 1) << "a failed list is asked for again only when read";
    ranks().updateRichRank();
    ASSERT_TRUE(server->WaitForRequest("get_gold_rank", 2));
    // The answer and both parts come over the socket while the clock is
    // stepped: wait for all of them, so the time-out, not the load, ends it.
    ASSERT_TRUE(frames.StepUntilAnswered([&] {
        // The rows are looked up in the entry, because GetRankData() gives null until the list has
        // ended.
        const RankCacheEntry* e = ranks().entry(RankType::gold);
        return e && e->data && e->data->rows.size() == 8u;
    }));
    // 13 s leaves room below the 15 s limit for frames already spent waiting; 2.5 s more makes at
    // least 15.5 s.
    frames.StepSeconds(13);
    EXPECT_TRUE(ranks().requestInFlight(RankType::gold));
    EXPECT_TRUE(Overlay());
    frames.StepSeconds(2.5f);
    EXPECT_FALSE(ranks().requestInFlight(RankType::gold));
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(logs.Contains("GameRankMgr: the gold ranking did not end within 15 s"));
    ASSERT_TRUE(ranks().entry(RankType::gold));
    EXPECT_EQ(ranks().entry(RankType::gold)->data->rows.size(), 8u) << "the rows that came stay";
    EXPECT_TRUE(Take().empty());
    // The mode has to change before the next read, since that read sends the request.
    server->SetMode(GameServer::Mode::Normal);
    EXPECT_EQ(ranks().GetRankData(RankType::gold), nullptr) << "unfinished: asked for again";
    ASSERT_TRUE(UntilShown());
    // Eight rows, not sixteen: the new request replaces the rows kept from the unfinished one.
    EXPECT_EQ(Take(), std::vector<std::string>{"gold:1,2,3,4,5,6,7,8 bare 6"});
}

TEST_F(RankingsTest, UnaskedOrMalformedPartsChangeNothingOrKeepTheirDefaults) {
    testsupport::LogCapture logs;
    // Wraps a single row the way a push carries it, as an array under "data".
    auto part = [](SpObjectPtr row) {
        auto rows = SpObject::NewArray(1);
        rows->Append(std::move(row));
        return SpObject::Table({"data", rows});
    };
    // The parts are passed in directly, not through the socket, so their order is exact. Nothing
    // was asked since Clear(), so they must not even create an entry.
    ranks().onServerRequest("gold_rank_partial", part(GameServer::RankRow(1)));
    ranks().onServerRequest("gold_rank_partial_end", nullptr);
    EXPECT_EQ(ranks().entry(RankType::gold), nullptr);
    EXPECT_TRUE(logs.Contains("GameRankMgr: a part of the gold ranking came unasked; ignored"));

    // The silent server keeps the request open, which makes the parts below the only source of
    // rows.
    server->SetMode(GameServer::Mode::NeverAnswer);
    ranks().updateRichRank();
    ASSERT_TRUE(server->WaitForRequest("get_gold_rank"));
    ranks().onServerRequest("gold_rank_partial", SpObject::Table({}));  // no data
    // The rank is text where a number is expected. The field is logged and keeps its default, but
    // the row still counts.
    ranks().onServerRequest("gold_rank_partial",
                            part(SpObject::Table({"rank", "first", "score", SpObject::NewLong(7)})));
    ranks().onServerRequest("gold_rank_partial_begin", nullptr);  // ignored
    // The end needs no value; it closes the list and hands it to the script once, with the single
    // row from above.
    ranks().onServerRequest("gold_rank_partial_end", nullptr);
    EXPECT_TRUE(logs.Contains(" error fieldName : rank"));
    ASSERT_EQ(Take().size(), 1u);
    auto rows = ranks().GetRankData(RankType::gold);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]->rank, 0) << "the default kept";
    EXPECT_FALSE((*rows)[0]->userInfo);
}

}  // namespace
}  // namespace client::paneltest
