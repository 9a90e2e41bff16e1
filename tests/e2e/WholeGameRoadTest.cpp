// The whole game on one road as the demo runs it: scripts/demo.sh starts the
// package host, the game server in its table scenario, the report endpoint
// and fishclient as processes, and prints the road. The run must walk every
// step in order and end 0, the server must have read what the road says, the
// capture must be a 1280 x 720 picture and no log may carry the login token;
// each kind of bad input must end the demo naming its step.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "engine/render/Texture2D.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct DemoRun {
    testsupport::ProcessResult demo;
    std::vector<std::string> client;  // the client's log, the server's fish_net readings joined
    std::vector<std::string> server;  // the game server's log
    fs::path work;
};

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

int CountMatching(const std::vector<std::string>& lines, const std::string& pattern) {
    const std::regex re(pattern);
    int n = 0;
    for (const auto& line : lines) n += std::regex_search(line, re) ? 1 : 0;
    return n;
}

// The demo with the bad input named (none when empty), for `seconds` of play.
DemoRun RunDemo(const testsupport::TempDir& dir, const std::string& bad, int seconds) {
    DemoRun run;
    run.work = dir / "work";
    std::vector<std::string> args = {"DEMO_SKIP_SETUP=1",
                                     "FISH_BUILD_DIR=" + testsupport::BuildDir().string(),
                                     "DEMO_WORK=" + run.work.string(),
                                     "DEMO_SECONDS=" + std::to_string(seconds),
                                     "DEMO_BAD=" + bad,
                                     "bash",
                                     (testsupport::SourceDir() / "scripts/demo.sh").string()};
    run.demo = testsupport::RunProcess("/usr/bin/env", args, dir / "demo.out", seconds + 40);
    run.client = Lines(run.work / "client.log");
    run.server = Lines(run.work / "server.log");
    return run;
}

// The labels of the demo's whole-game block, in the order printed.
std::vector<std::string> GameRoadLabels(const testsupport::ProcessResult& demo) {
    std::vector<std::string> labels;
    bool in = false;
    const std::regex row("^  ([a-z][a-z ]*[a-z]) {2,}");
    for (const auto& line : demo.lines) {
        if (line == "demo: the whole game on one road:") {
            in = true;
            continue;
        }
        std::smatch m;
        if (in && std::regex_search(line, m, row)) labels.push_back(m[1]);
        else if (in) break;
    }
    return labels;
}

TEST(WholeGameRoad, TheDemoWalksTheWholeGameInOrderAndTheServerReadWhatItSays) {
    testsupport::TempDir dir;
    DemoRun run = RunDemo(dir, "", 30);
    ASSERT_TRUE(run.demo.exited) << run.demo.Text();
    EXPECT_EQ(run.demo.exitCode, 0) << run.demo.Text();

    EXPECT_EQ(GameRoadLabels(run.demo),
              (std::vector<std::string>{"update", "update", "report", "sdk login", "login", "room", "spawn", "fire",
                                        "hit", "fish net", "kill", "coins", "special", "special", "special",
                                        "score panel", "capture", "summary", "summary"}))
        << run.demo.Text();

    // The client's own log, in order (the launch report races the update;
    // after the first fish_net the kill and its coins race the bomb).
    const std::vector<std::string> road = {
        "^Installer ExtractAllFiles Ok$",
        "^Version: appVer: 1\\.0\\.0\\.0, resVer: 1\\.0\\.0\\.1$",
        "^Login: platform SDK login succeeded",
        "^Login: login_openid2 response, uid 10001",
        "^Room: seated at chair 1 of room ",
        "^Fish: fish [0-9]+ of kind [0-9]+ on the table",
        "^Fire: chair 1 shot [0-9]+ at fish [0-9]+$",
        "^Hit: shot [0-9]+ of chair 1 hit [1-9][0-9]* fish$",
        "^FireCache: flush$",
        "^AttackCommander KillMonster: fish [0-9]+ of kind [0-9]+, chair 1, ",
        "^Coins: chair 1 flight ended, [0-9]+$",
    };
    const std::vector<std::string> special = {
        "^FireCache: flush$",
        "^Fish: the bomb fish 9500 of chair 1 goes off$",
        "^Fish: net result of chair 1: [1-9][0-9]* victims, net type -1$",
        "^BombFishDieLogic: the bomb of fish 9500 explodes",
        "^SpecialDieUi: template 86 counted to [1-9][0-9]*$",
        "^fishclient: screen capture written to .*: 1280 x 720 PNG, [0-9]+ bytes$",
        "^fishclient: [0-9]+ frames run",
    };
    for (const auto* steps : {&road, &special}) {
        size_t next = 0;
        for (const auto& line : run.client)
            if (next < steps->size() && std::regex_search(line, std::regex((*steps)[next]))) ++next;
        EXPECT_EQ(next, steps->size()) << "missing: " << (*steps)[std::min(next, steps->size() - 1)];
    }
    EXPECT_EQ(CountMatching(run.client, "^upload_msg\\.response$"), 1);

    // What the server read: one launch report, the login with the SDK's open
    // id, an answer to every fish_net, and one report of the bomb's blast.
    EXPECT_EQ(CountMatching(run.server, "^fishgameserver: request upload_msg session"), 1);
    EXPECT_EQ(CountMatching(run.server, "^fishgameserver: login_openid2 openid fb-10001$"), 1);
    const int nets = CountMatching(run.server, "^fishgameserver: fish_net net_type ");
    EXPECT_GT(nets, 0);
    EXPECT_EQ(CountMatching(run.server, "^fishgameserver: push table_fish_net_result chair 1 net_type "), nets);
    EXPECT_EQ(CountMatching(run.server, "^fishgameserver: fish_net net_type -1 "), 1);
    EXPECT_EQ(CountMatching(run.server, "^fishgameserver: push table_fish_net_result chair 1 net_type -1 victims [1-9]"),
              1);

    // The capture decodes at the screen's size.
    std::ifstream in(run.work / "capture.png", std::ios::binary);
    ASSERT_TRUE(in);
    engine::Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D picture;
    std::string error;
    ASSERT_TRUE(picture.LoadImage(png, "capture.png", &error)) << error;
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), 720);

    // The SDK's token goes to the server, never into a log.
    for (const auto* lines : {&run.client, &run.server, &run.demo.lines})
        for (const auto& line : *lines) EXPECT_EQ(line.find("fb-demo-access"), std::string::npos) << line;
}

// Each bad input gives one clear line and ends the demo naming its step.
struct BadInput {
    std::string bad;
    int seconds;
    std::string step;  // the demo's failure names it
    std::string line;  // the clear line the failure quotes
};

void PrintTo(const BadInput& b, std::ostream* os) {
    *os << b.bad;
}

class WholeGameBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(WholeGameBadInput, EndsTheDemoNamingItsStep) {
    const BadInput& c = GetParam();
    testsupport::TempDir dir;
    DemoRun run = RunDemo(dir, c.bad, c.seconds);
    ASSERT_TRUE(run.demo.exited) << run.demo.Text();
    EXPECT_NE(run.demo.exitCode, 0);
    const std::string failed = run.demo.Find("demo: FAILED at step: ");
    EXPECT_EQ(failed.rfind("demo: FAILED at step: " + c.step + " (", 0), 0u) << run.demo.Text();
    EXPECT_NE(failed.find(c.line), std::string::npos) << failed;
    if (c.bad == "md5") {
        // The old version stays: nothing installed, no version written.
        EXPECT_FALSE(fs::exists(run.work / "data/ver_info.txt"));
        EXPECT_EQ(CountMatching(run.client, "^Installer ExtractAllFiles Ok"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Demo, WholeGameBadInput,
    ::testing::Values(
        BadInput{"md5", 8, "update", "LogError: server md5: "},
        BadInput{"sdk-cancel", 8, "sdk login", "LogError: Login: platform SDK login failed (ON_SDK_LOGIN_FAILED): "},
        BadInput{"room", 10, "room", "LogWarning: Room: no room to enter: "},
        BadInput{"capture", 6, "capture", "fishclient: cannot write the capture "}),
    [](const ::testing::TestParamInfo<BadInput>& info) {
        std::string name = info.param.bad;
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

}  // namespace
