// The special deaths over the loopback game server, in process on the packed
// sample with its scripts: a kill result naming a bomb fish starts its death,
// whose report of the fish in its range (net type -1) reaches the server and
// whose answer blows them up; a black hole reports what it holds (-4) twice
// a second until the server settles it. However the server answers (late,
// twice, naming a fish the client never had, settling for another player),
// each fish dies and pays once.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>

#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "engine/assets/Template.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/InProcessStart.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using gameserver::GameServer;

constexpr int kBombTag = 9600;
constexpr int kHoleTag = 9700;
constexpr int kPath = 3;  // a cluster on the special fish's path swims beside it

// The tags of the fish_net reports of a net type, as the server read them.
std::vector<std::set<int>> Reports(testsupport::GameServerFixture& server, int netType) {
    std::vector<std::set<int>> out;
    for (const auto& r : server->Requests()) {
        if (r.name != "fish_net" || client::SpObject::GetInt(r.value, "net_type") != netType) continue;
        std::set<int> tags;
        for (const auto& v : client::SpObject::GetObjectList(r.value, "victims"))
            tags.insert(static_cast<int>(client::SpObject::GetLong(v, "tag_id")));
        out.push_back(tags);
    }
    return out;
}

bool OnScreen(int guid) {
    auto* unit = dynamic_cast<client::MonsterUnit*>(client::MonsterMgr::instance().GetMonsterUnitByGuid(guid));
    return unit && unit->isInScreen();
}

// Times the reward of a fish showed: once per death.
size_t Paid(const testsupport::LogCapture& log, int tag) {
    return log.Count("AttackCommander KillMonster: fish " + std::to_string(tag) + " of kind ");
}

struct SpecialCase {
    std::string name;
    int kind;        // the special fish the kill result names
    int tag;
    GameServer::SpecialNets nets;
};

void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.name;
}

class SpecialDeathRoad : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialDeathRoad, TheDeathsReportReachesTheServerWhoseAnswerKillsEachFishOnce) {
    const SpecialCase& c = GetParam();
    testsupport::InProcessGame game;
    ASSERT_TRUE(game.Ready()) << game.error;
    const fs::path& builtin = game.builtin;
    testsupport::GameServerFixture& server = game.server;

    testsupport::LogCapture log;
    {
        testsupport::FrameDriver frames(1.0f / 60.0f);
        engine::Template::LoadScene((builtin / "scenes/start.json").string());
        // Seated, with the death roots made on the first fish.
        ASSERT_TRUE(frames.StepUntilAnswered(
            [&] { return log.Contains("Deaths: two bombs started, the second with the death roots"); }, 20000))
            << "never seated with the death roots";
        server->SetSpecialNets(c.nets);
        server->Push("spawn_fish_classic", GameServer::SpawnFishClassic(c.tag, c.kind, kPath));
        server->Push("spawn_fish_classic", GameServer::SpawnFishClassic(c.tag + 5, 1, kPath, 3));
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return OnScreen(c.tag) && OnScreen(c.tag + 5); }, 10000))
            << "the special fish never swam in";

        // The kill naming the special fish, as if my shot took it.
        server->PushFishNetResult(GameServer::kMyChair, 10, {{c.kind, c.tag, GameServer::SampleBonus(c.kind)}});
        const bool bomb = c.kind == GameServer::kBombKind;
        const int netType = bomb ? GameServer::kSpecialNetType : GameServer::kBlackHoleNetType;
        std::set<int> victims;
        if (bomb) {
            // The sample's own bombs have had their answers already.
            const std::string tip = "tip - 服务器主动通知杀死炸弹效果！count:";
            const size_t before = log.Count(tip);
            ASSERT_TRUE(frames.StepUntilAnswered([&] { return log.Count(tip) > before; }, 10000))
                << "the server's answer never reached the bomb";
            const auto reports = Reports(server, netType);
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_FALSE(reports[0].count(c.tag)) << "the bomb reported itself";
            // The server's choice: what it reported, but the fish it spares.
            for (int tag : reports[0])
                if (!GameServer::Spared(tag, 1, false)) victims.insert(tag);
            if (c.nets.extraTag) victims.insert(c.nets.extraTag);
            EXPECT_EQ(log.Count(tip), before + 1);
            EXPECT_TRUE(log.Contains(tip + std::to_string(victims.size())));
            EXPECT_EQ(log.Contains("tip - 客户端 主动 销毁 炸弹效果！--KD"), c.nets.delay > 0.1);
        } else {
            const std::string end = c.nets.settleUid.empty() ? "tip - 服务器 通知 客户端 对黑洞进行结算！--KD"
                                                             : "tip - 客户端 主动 销毁黑洞效果！--KD";
            // Fish keep coming by the hole, a cluster each second; the server
            // takes one a pulse.
            int frame = 0, tag = c.tag + 100;
            ASSERT_TRUE(frames.StepUntilAnswered(
                [&] {
                    if (frame++ % 60 == 0 && frame < 660) {
                        server->Push("spawn_fish_classic", GameServer::SpawnFishClassic(tag, 1, kPath, 3));
                        tag += 15;
                    }
                    return log.Contains(end);
                },
                15000))
                << end;
            const auto reports = Reports(server, netType);
            // Twice a second for ten seconds.
            EXPECT_GE(reports.size(), 15u);
            EXPECT_LE(reports.size(), 21u);
            EXPECT_EQ(log.Contains("tip - 服务器 通知 客户端 对黑洞进行结算！--KD"), c.nets.settleUid.empty());
            // The server takes one fish a pulse: each is drawn in and pays
            // once, however often it was reported or answered.
            frames.StepSeconds(5);
            std::set<int> reported;
            for (const auto& r : reports) reported.insert(r.begin(), r.end());
            int drawn = 0;
            for (int tag : reported) {
                EXPECT_LE(Paid(log, tag), 1u) << "fish " << tag;
                drawn += Paid(log, tag) == 1 ? 1 : 0;
            }
            EXPECT_GE(drawn, 10);
            if (c.nets.settleUid.empty()) {
                // The panel counts the settled score, not the fish's sum.
                EXPECT_TRUE(frames.StepUntil(
                    [&] { return log.Contains("SpecialDieUi: template 88 counted to " +
                                              std::to_string(c.nets.settleScore)); }, 600));
            }
        }
        // The killed fish leave the table; each pays once, the special fish too.
        frames.StepSeconds(5);
        for (int tag : victims) {
            EXPECT_FALSE(OnScreen(tag)) << "fish " << tag << " stayed";
            EXPECT_EQ(Paid(log, tag), 1u) << "fish " << tag;
        }
        EXPECT_EQ(Paid(log, c.tag), 1u) << "the special fish";
        EXPECT_FALSE(OnScreen(c.tag));
        // Nothing failed after the login.
        EXPECT_TRUE(log.Contains("Login: login_openid2 response"));
        EXPECT_EQ(log.ProblemsFrom("Login: login_openid2 response"), std::vector<std::string>{});
        if (HasFailure())
            for (const auto& t : log.Texts()) std::fprintf(stderr, "log: %s\n", t.c_str());
        testsupport::EndInProcessClient();
    }
    testsupport::ResetAfterInProcessStart();
}

GameServer::SpecialNets Nets(double delay, int answers, int extraTag, int settleAfter, std::string settleUid,
                             int holeTakes = 0) {
    GameServer::SpecialNets n;
    n.holeTakes = holeTakes;
    n.delay = delay;
    n.answers = answers;
    n.extraTag = extraTag;
    n.settleAfter = settleAfter;
    n.settleUid = std::move(settleUid);
    return n;
}

INSTANTIATE_TEST_SUITE_P(
    Loopback, SpecialDeathRoad,
    ::testing::Values(
        SpecialCase{"bomb", GameServer::kBombKind, kBombTag, Nets(0, 1, 0, 0, "")},
        // After the bomb's own second, twice, with a fish the client never had.
        SpecialCase{"bomb_late_twice_unknown_fish", GameServer::kBombKind, kBombTag, Nets(0.4, 2, 77770, 0, "")},
        SpecialCase{"black_hole", 1003, kHoleTag, Nets(0, 1, 0, 19, "", 1)},
        // Settled for another player: this hole closes by itself.
        SpecialCase{"black_hole_settled_for_another", 1003, kHoleTag, Nets(0, 2, 0, 19, "10002", 1)}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return info.param.name; });

}  // namespace
