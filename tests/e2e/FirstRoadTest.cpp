// The run a user sees, as processes: the packed sample content, our
// loopback game server and the fishclient executable. The client's own log
// must show the main road in order, and each kind of bad input must give
// one clear line, end or wait as it should, and never crash the client.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Hash.h"
#include "net/socket/ProtoEncrypt.h"
#include "net/sproto/SpObject.h"
#include "pack/Pack.h"
#include "pack/UpdatePackage.h"
#include "packagehost/PackageHost.h"
#include "startup/res/AssetBundleMgr.h"
#include "support/GameServerFixture.h"
#include "support/HttpServer.h"
#include "support/ProcessRun.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using gameserver::GameServer;
using testsupport::ReadText;
using testsupport::WriteText;

namespace {

// The main road: each pattern must match a line after the line that
// matched the one before it.
const std::vector<std::string> kMainRoad = {
    "^GameCore OnAwake",
    "^GameCore OnStart",
    "^VersionMgr: 1\\.0\\.0\\.0",
    "^LoadAssetBundle ok, fullPath: .*atlas\\.bundle",
    "^ServerCfg Initialize Done",
    "^AppParam=",
    "^CheckOnlineUpdate",
    "^CoPreLoadAssetBundlePart1 done",
    "^IpWidget created, [0-9]+ environment rows, out of view",
    "^UpdateSystem Run",
    "^connect updateserver, ip: 127\\.0\\.0\\.1,port:",
    "^network state:ConnectSuccess",
    "^OnGetUpdateInfo",
    "^HandleUpdateInfo",
    "^FirstResInitMgr Run",
    "^StartFirstLoading",
    "^LoadAssetBundle ok, fullPath: .*essentconfig\\.bundle",
    "^LoadAssetBundle ok, fullPath: .*/ph\\.bundle$",
    "^LoadAssetBundle ok, fullPath: .*/fa_ath\\.bundle$",
    "^CoPreLoadAssetBundlePart2 done",
    "^LoadAssetBundle ok, fullPath: .*lua_code\\.bundle",
    "^CoPreLoadAssetBundlePart3 done",
    "^ResourceManager\\.instance\\.Initialize\\(\\) ok",
    "^Config table loaded: global_cfg",
    "^LuaManager StartMain: LuaFileList\\.lua",
    "^LuaManager: 26 scripts of the file list run",
    "^Lua Main",
    "^BaseGameCarrier OnStart",
    "^Config table loaded: monsterCfg",
    "^Game\\.Init",
    "^Version: appVer: 1\\.0\\.0\\.0, resVer: 1\\.0\\.0\\.0",
    "^Game\\.Start",
    "^Login: connecting to the game server 127\\.0\\.0\\.1:",
    "^network state:ConnectStart",
    "^network state:ConnectSuccess",
    "^Login: login_openid2 request$",
    "^Login: login_openid2 response, uid 10001, nickname player",
    "^HallPanel\\.RegistEvent",
    "^HallPanel\\.OnShow",
    "^ZQAudioMgr PlayMusic: bgm_hall on music chn 0",
    "^HeartbeatSender: heartbeat from the server",
    "^fishclient: [0-9]+ frames run; Main at frame [0-9]+ .*; login at frame [0-9]+ ",
};

// Every failure line of a run, error, warning or exception.
std::string Failures(const testsupport::ProcessResult& r) {
    std::string failures;
    for (const auto& line : r.lines)
        if (line.rfind("LogError:", 0) == 0 || line.rfind("LogWarning:", 0) == 0 ||
            line.rfind("LogException:", 0) == 0)
            failures += line + "\n";
    return failures;
}

// Nothing failed once the client had logged in: no error or warning line.
void ExpectNoFailureAfterLogin(const testsupport::ProcessResult& r) {
    bool loggedIn = false;
    for (const auto& line : r.lines) {
        loggedIn = loggedIn || line.rfind("Login: login_openid2 response", 0) == 0;
        if (loggedIn) {
            EXPECT_NE(line.rfind("LogError: ", 0), 0u) << line;
            EXPECT_NE(line.rfind("LogWarning: ", 0), 0u) << line;
        }
    }
}

// The index of the first road step that is missing, or the road's length.
size_t FirstMissing(const std::vector<std::string>& lines, const std::vector<std::string>& road) {
    size_t next = 0;
    for (const auto& line : lines) {
        if (next == road.size()) break;
        if (std::regex_search(line, std::regex(road[next]))) ++next;
    }
    return next;
}

// Expects every step of the road in order, naming the first missing one.
void ExpectRoad(const testsupport::ProcessResult& r, const std::vector<std::string>& road) {
    const size_t missing = FirstMissing(r.lines, road);
    EXPECT_EQ(missing, road.size()) << "missing: " << road[std::min(missing, road.size() - 1)] << "\n"
                                    << r.Text();
}

// A loopback endpoint for the start's event reports, keeping the paths posted to.
class ReportEndpoint {
public:
    ReportEndpoint() {
        server_.Post(".*", [this](const testsupport::HttpServer::Request& req,
                                  testsupport::HttpServer::Response& res) {
            std::lock_guard lock(mutex_);
            paths_.push_back(req.path);
            res.set_content("ok", "text/plain");
        });
        server_.Start();
    }
    int Port() { return server_.Port(); }
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    testsupport::HttpServer server_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
};

class FirstRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path base = testsupport::SourceDir() / "resources/builtin/settings.json";
        std::string error;
        ASSERT_TRUE(engine::Settings::Load(base.string(), &error)) << error;
        testsupport::GameServerFixture::ApplyClientSettings();
        // The client's settings: the built-in ones with the test server's key.
        nlohmann::json j = nlohmann::json::parse(ReadText(base));
        j["net"]["serverPublicKey"] =
            engine::Settings::GetString(client::ProtoEncrypt::kServerKeySetting, "");
        j["net"]["serverKeyUnwrapKey"] =
            engine::Settings::GetString(client::ProtoEncrypt::kUnwrapKeySetting, "");
        WriteText(dir / "settings.json", j.dump(2));
        fs::create_directories(dir / "data");
        // The update server of every run: nothing to update, unless a test says otherwise.
        updates->SetUpdateInfo(testsupport::GameServerFixture::kNothingToUpdate);
        ASSERT_TRUE(updates.Start());
    }

    void TearDown() override { StopHeartbeats(); }

    // The sample content with every game server on `port`, every update
    // server on the test's (and the event reports on `reportPort`), packed,
    // and its update bundles in the persistent folder.
    void Pack(int port, int reportPort = 0) {
        testsupport::CopySampleContent(dir / "source", port, updatePort ? updatePort : updates.port(),
                                       reportPort);
        client::pack::BuildStreamingAssets(dir / "source", dir / "streaming",
                                           client::pack::KeysFromSettings());
        client::pack::BuildUpdateFolder(testsupport::SourceDir() / "resources/sample-update", dir / "data",
                                        client::pack::KeysFromSettings());
    }

    // The stored file of a packed bundle.
    fs::path Stored(const std::string& logicalBundle) {
        return client::pack::StoredBundleFile(dir / "streaming", logicalBundle);
    }

    // The server pushes its heartbeat every quarter second, as the real one
    // does every few seconds.
    void StartHeartbeats() {
        heartbeats_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            while (!stop_) {
                if (changed_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stop_; })) break;
                server->Push("heartbeat");
            }
        });
    }
    void StopHeartbeats() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        if (heartbeats_.joinable()) heartbeats_.join();
    }

    // fishclient on the packed content for a bounded number of frames:
    // paced to the wall clock while a peer must answer, else as fast as it
    // goes.
    testsupport::ProcessResult RunClient(int frames, bool paced) {
        std::vector<std::string> args = {
            "--data",      (dir / "data").string(),
            "--streaming", (dir / "streaming").string(),
            "--builtin",   (testsupport::SourceDir() / "resources/builtin").string(),
            "--settings",  (dir / "settings.json").string(),
            "--fps",       "60",
            "--frames",    std::to_string(frames)};
        if (paced) args.push_back("--paced");
        return testsupport::RunProcess(testsupport::BuildDir() / "src/app/fishclient", args,
                                       dir / "client.log");
    }

    // Exit status 0 once the scripts' Main ran, 3 when the start never got there.
    static void ExpectCleanEnd(const testsupport::ProcessResult& r, int exitCode = 0) {
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.signal, 0) << "the client died of a signal\n" << r.Text();
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.exitCode, exitCode) << r.Text();
    }

    testsupport::TempDir dir;
    testsupport::GameServerFixture server;
    testsupport::GameServerFixture updates;
    // Where the packed list sends the client for updates; 0: `updates`.
    int updatePort = 0;

private:
    std::thread heartbeats_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stop_ = false;
};

TEST_F(FirstRoadTest, TheClientWalksTheMainRoadToTheLoginAndTheHeartbeat) {
    ASSERT_TRUE(server.Start());
    // The start's event reports go to a loopback endpoint of their own.
    ReportEndpoint reports;
    Pack(server.port(), reports.Port());
    StartHeartbeats();
    auto r = RunClient(150, true);
    ExpectCleanEnd(r);
    // A run on the sample content as it is packed reports no failure at all.
    EXPECT_EQ(Failures(r), "");
    {
        const std::vector<std::string> reported = reports.Paths();
        EXPECT_NE(std::find(reported.begin(), reported.end(), "/idipstart_game"), reported.end());
        EXPECT_NE(std::find(reported.begin(), reported.end(), "/idipopen_login_ui"), reported.end());
    }
    size_t missing = FirstMissing(r.lines, kMainRoad);
    EXPECT_EQ(missing, kMainRoad.size())
        << "missing from the road: " << kMainRoad[std::min(missing, kMainRoad.size() - 1)] << "\n"
        << r.Text();
    // The scripts' request reached the server as sproto.core encoded it.
    auto requests = server->Requests();
    auto login = std::find_if(requests.begin(), requests.end(),
                              [](const auto& q) { return q.name == "login_openid2"; });
    ASSERT_NE(login, requests.end());
    // The platform SDK's open id: the built-in phone's Facebook account.
    EXPECT_EQ(client::SpObject::GetString(login->value, "openid"), "fb-10001");
    EXPECT_EQ(client::SpObject::GetString(login->value, "accountPlatform"), "guest");
    // The launch report: one upload_msg with the phone's record, answered on
    // a connection of its own beside the login's.
    EXPECT_EQ(server->RequestCount("upload_msg"), 1);
    EXPECT_TRUE(r.Has("upload_msg.response")) << r.Text();
    EXPECT_EQ(server->AcceptedCount(), 2);
    auto upload = std::find_if(requests.begin(), requests.end(),
                               [](const auto& q) { return q.name == "upload_msg"; });
    ASSERT_NE(upload, requests.end());
    EXPECT_NE(client::SpObject::GetString(upload->value, "msgobj").find("\"androidid\":\"headless-android-id\""),
              std::string::npos);
    // The scripts asked whether the hall's module is in; the server's
    // answer without a description says it is.
    EXPECT_TRUE(r.Has("Modules: module 7 is in")) << r.Text();
    EXPECT_EQ(server->RequestCount("get_ext_info"), 1);
    // Each step of the chain runs once.
    EXPECT_EQ(r.Count("Lua Main"), 1);
    EXPECT_EQ(r.Count("Game.Start"), 1);
    EXPECT_EQ(r.Count("Login: login_openid2 response"), 1);
    // The hall opens once, through its module's hooks.
    EXPECT_EQ(r.Count("HallPanel.RegistEvent"), 1);
    EXPECT_EQ(r.Count("HallPanel.OnShow"), 1);
    // After the login the room list comes in once, sorted; the avatar answer
    // seats the local player, who fires at the room's first multiple.
    ExpectRoad(r, {"^Room: the room list holds cells 1, 2, 3$", "^OnGetAvatarInfo$",
                   "^Cannon: chair 1 shows avatar 2's weapon at multiple 1$",
                   "^Room: seated at chair 1 of room 1, multiple 1, playing true$",
                   "^Cannon: chair 1 fires shot 1 at multiple 1, fire rate 2$"});
    EXPECT_EQ(r.Count("Room: the room list holds"), 1);
    EXPECT_EQ(server->RequestCount("select_classic_mode"), 1);
    // After the login the scripts ask for the gold ranking's first page once
    // and are handed its eight rows.
    ExpectRoad(r, {"^Login: login_openid2 response", "^Rank: 8 rows for gold$"});
    EXPECT_EQ(r.Count("Rank: 8 rows for gold"), 1);
    EXPECT_EQ(server->RequestCount("get_gold_rank"), 1);
    for (const auto& q : server->Requests())
        if (q.name == "get_gold_rank") EXPECT_EQ(client::SpObject::GetInt(q.value, "rank_page"), 1);
}

// A package that lists a first resource: the start fetches it from the
// host between the update check and the first loading, stores its md5, and
// the next start finds it present without a request.
TEST_F(FirstRoadTest, TheFirstResourcesComeInBeforeTheFirstLoading) {
    ASSERT_TRUE(server.Start());
    packagehost::PackageHost host;
    ASSERT_TRUE(host.Start());
    const std::string body(20000, 'r');
    const std::string path = "/game_space/nerio/first_res/pack/first_a.bin";
    host.Serve(path, body);
    ReportEndpoint reports;
    Pack(server.port(), reports.Port());
    WriteText(dir / "streaming" / client::AssetBundleMgr::GetStreamFileName("first_res_init.json"),
              R"([{"name":"first_a.bin","md5":")" + engine::Md5Hex(engine::AsBytes(body)) +
                  R"(","size":"20000","url":"pack/first_a.bin"}])");
    nlohmann::json j = nlohmann::json::parse(ReadText(dir / "settings.json"));
    j["update"]["firstResBaseUrl"] = host.Url("/game_space/nerio/first_res/");
    WriteText(dir / "settings.json", j.dump(2));

    auto r = RunClient(150, true);
    ExpectCleanEnd(r);
    EXPECT_EQ(Failures(r), "");
    ExpectRoad(r, {"^HandleUpdateInfo", "^FirstResInitMgr Run",
                   "^FirstResIniMgr need download: first_a\\.bin", "^download from : " + host.Url(path),
                   "^download first_a\\.bin ok", "^StartFirstLoading", "^Lua Main"});
    EXPECT_EQ(ReadText(dir / "data/first_res/first_a.bin"), body);
    EXPECT_EQ(host.RequestCount(path), 1);
    {
        // The finished file is reported once, by its name.
        const std::vector<std::string> reported = reports.Paths();
        EXPECT_EQ(std::count(reported.begin(), reported.end(), "/idipload_res_package"), 1);
    }

    auto again = RunClient(120, true);
    ExpectCleanEnd(again);
    ExpectRoad(again, {"^FirstResInitMgr Run", "^StartFirstLoading", "^Lua Main"});
    EXPECT_FALSE(again.Has("FirstResIniMgr need download"));
    EXPECT_EQ(host.RequestCount(path), 1);
}

TEST_F(FirstRoadTest, ACorruptedScriptsBundleIsNamedAndTheStartWaitsBeforeTheScripts) {
    Pack(GameServer::FreePort());
    fs::path bundle = Stored("lua/lua_scripts.bundle");
    ASSERT_TRUE(fs::exists(bundle));
    std::string bytes = ReadText(bundle);
    for (size_t i = 0; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    bytes.resize(bytes.size() - 3);  // no longer a whole number of cipher blocks
    WriteText(bundle, bytes);

    auto r = RunClient(120, true);
    ExpectCleanEnd(r, 3);
    std::string line = r.Find("LoadAssetBundle Failed: ");
    EXPECT_NE(line.find(bundle.filename().string()), std::string::npos) << r.Text();
    // Without its scripts the chain stops before the file list, as the
    // Lua start says, and the client keeps running its frames.
    EXPECT_TRUE(r.Has("LuaManager StartMian Load filelist file not Exist"));
    EXPECT_FALSE(r.Has("Lua Main"));
    // The summary says why.
    EXPECT_EQ(r.Find("fishclient: ")
                  .rfind("fishclient: 120 frames run; Main not reached; login not reached; the start "
                         "stopped at: LuaManager StartMian Load filelist file not Exist",
                         0),
              0u)
        << r.Text();
}

TEST_F(FirstRoadTest, AMissingServerListStopsAtTheUpdateScreenAndNothingConnects) {
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    std::string stored = client::AssetBundleMgr::GetStreamFileName("serverconfig.xml");
    ASSERT_TRUE(fs::remove(dir / "streaming" / stored));

    auto r = RunClient(120, false);
    ExpectCleanEnd(r, 3);
    // Without a list there is no update server: the update screen offers
    // its retry, and the game does not start un-updated.
    EXPECT_TRUE(r.Has("loadServerCfg error."));
    EXPECT_TRUE(r.Has("null == gameServerCfg, envi: ")) << r.Text();
    EXPECT_TRUE(r.Has("network state:ConnectFail"));
    EXPECT_TRUE(r.Has("UpdateErrorPage.Show, text id: 1462"));
    EXPECT_FALSE(r.Has("StartFirstLoading"));
    EXPECT_FALSE(r.Has("Lua Main"));
    EXPECT_EQ(server->AcceptedCount(), 0);
    EXPECT_EQ(updates->AcceptedCount(), 0);
}

TEST_F(FirstRoadTest, ARefusedConnectionIsReportedOnceAndTheClientWaits) {
    const uint16_t port = GameServer::FreePort();
    Pack(port);

    auto r = RunClient(120, true);
    ExpectCleanEnd(r);
    EXPECT_TRUE(r.Has("network state:ConnectFail"));
    EXPECT_EQ(r.Count("Login: cannot connect to the game server 127.0.0.1:" + std::to_string(port)), 1)
        << r.Text();
    EXPECT_FALSE(r.Has("Login: login_openid2 request"));
    EXPECT_NE(r.Find("fishclient: 120 frames run; Main at frame").find("login not reached"),
              std::string::npos);
}

TEST_F(FirstRoadTest, ALoginAnsweredWithAnErrorIsReportedAndTheGameDoesNotGoOn) {
    ASSERT_TRUE(server.Start());
    server->SetMode(GameServer::Mode::LoginError);
    Pack(server.port());

    auto r = RunClient(120, true);
    ExpectCleanEnd(r);
    EXPECT_EQ(server->RequestCount("login_openid2"), 1);
    EXPECT_EQ(
        r.Count("Login: the game server refused the login: errorCode " +
                std::to_string(GameServer::kLoginErrorCode) + ", errorMsg " + GameServer::kLoginErrorText),
        1)
        << r.Text();
    EXPECT_FALSE(r.Has("Login: login_openid2 response"));
    EXPECT_NE(r.Find("fishclient: 120 frames run; Main at frame").find("login not reached"),
              std::string::npos);
}

}  // namespace

namespace {

// The fish of the main road: the server sends a fish every 2 s after the
// login, each comes onto the table, the scripts' probe shot finds the first
// under its net, and the first leaves at its path's end.
TEST_F(FirstRoadTest, TheServersFishComeOntoTheTableAndLeaveAtTheirPathsEnd) {
    std::mutex mutex;
    std::vector<std::string> serverLines;
    server->SetLog([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        serverLines.push_back(line);
    });
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    auto r = RunClient(780, true);
    ExpectCleanEnd(r);
    const std::vector<std::string> road = {
        "^Login: login_openid2 response",
        "^Player: the local player is uid 10001, gold 0",
        "^Fish: fish 100 of kind 1 on the table",
        "^Hit: a probe shot at fish 100$",
        "^Fish: tree of fish 100 called FishAi.OnTreeStart",
        "^Hit: the probe shot at fish 100 caught [1-9][0-9]* fish of [1-9][0-9]* fish circles",
        "^Hit: a net at fish 100 holds [1-9][0-9]* fish",
        "^Fish: fish 105 of kind 2 on the table",
        "^Fish: fish 110 of kind 3 on the table",
        "^Fish: fish 100 of kind 1 left the table",
    };
    ExpectRoad(r, road);
    EXPECT_EQ(r.Count("Fish: fish 100 of kind 1 on the table"), 1);
    EXPECT_EQ(r.Count("Hit: the probe shot at fish 100 caught"), 1) << "the shot leaves after its hit";
    // Its path holds it at its third point to play its idle clip for 2 s.
    EXPECT_EQ(r.Count("Fish: fish 100 stands 2 s playing idle"), 1) << r.Text();
    // Once seated the scripts set the seats' coin icons; the first fish pays
    // chair 2 five coins, and the win's callback runs once, when they land.
    const std::vector<std::string> coins = {
        "^Login: login_openid2 response",
        "^Coins: seat icons set for chairs 1 to 4",
        "^Fish: fish 100 of kind 1 on the table",
        "^Coins: chair 2 wins 500 from fish 100, 5 coins",
        "^Coins: chair 2 landed its win, multiple 10, gold 500",
    };
    ExpectRoad(r, coins);
    EXPECT_EQ(r.Count("Coins: chair 2 landed its win"), 1);
    // In the hall the count-down (3, 2, 1, its text) and then the ready-go
    // run once each, and the wrap grid's first fill binds its six items.
    const std::vector<std::string> lists = {
        "^HallPanel\\.OnShow",
        "^Lists: count-down from 3",
        "^Lists: count-down ended",
        "^Lists: ready-go ended",
    };
    ExpectRoad(r, lists);
    EXPECT_EQ(r.Count("Lists: wrap grid filled entries 0,1,2,3,4,5 of 50"), 1);
    // The recycling list's pool of eight rows over thirty friends, and the
    // loop list's window at its start.
    EXPECT_EQ(r.Count("Lists: recycling list shows 8 rows for 30 friends, 8 bound"), 1);
    EXPECT_EQ(r.Count("Lists: loop list shows entries 0,1,2,3,4,5,6 of 40"), 1);
    EXPECT_EQ(r.Count("Lists: count-down ended"), 1);
    EXPECT_EQ(r.Count("Lists: ready-go ended"), 1);
    // The first fish also starts the scripts' special deaths: a bomb
    // without the death roots kills its fish at once; with them it leaves
    // its death object and its net's result kills the blast's fish; then a
    // score pop-up and a camera shake that reports its end.
    const std::vector<std::string> deaths = {
        "^Fish: fish 100 of kind 1 on the table",
        "SpecialMonsterDieLogic\\.ActSpecialFishDie Begin",
        "^AttackCommander KillMonster: fish 9901 of kind 3, chair 1, bonus 300",
        "^SpecialMonsterDieLogic: BombFishDie made under SpFishDieMg",
        "^Deaths: two bombs started, the second with the death roots",
        "^AttackCommander KillMonster: fish 9903 of kind 3, chair 1, bonus 120",
        "^Deaths: score pop-up \\+300 shown",
        "^Deaths: camera shake bomb_explode ended",
    };
    ExpectRoad(r, deaths);
    EXPECT_EQ(r.Count("AttackCommander KillMonster: fish 9903"), 1) << "one result pays once";
    EXPECT_EQ(r.Count("Deaths: camera shake bomb_explode ended"), 1);
    // Once seated and its first shots gone, the local player fires the
    // sample's rolling ball; the ball's path goes to the server in batches
    // until its time is up.
    const std::vector<std::string> skills = {
        "^Room: seated at chair 1 of room 1",
        "^Skills: chair 1 loads skill 104$",
        "^Skills: fire bullet type -3 at -?[0-9]+ degrees, multiple 1$",
        "^Skills: chair 1 fired its skill$",
        "^Skills: chair 1's skill ended$",
    };
    ExpectRoad(r, skills);
    EXPECT_EQ(server->RequestCount("fire"), 1);
    EXPECT_GE(server->RequestCount("player_skill_fire_sync"), 1);
    // Nothing failed once the fish came.
    ExpectNoFailureAfterLogin(r);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_NE(
        std::find(serverLines.begin(), serverLines.end(), "push spawn_fish_classic tag 100 kind 1 path 3"),
        serverLines.end());
}

// A net result for a live fish kills it through the scripts; the results
// and spawns a server should never send are named and dropped.
TEST_F(FirstRoadTest, ANetResultKillsALiveFishAndMalformedFishMessagesAreDropped) {
    std::mutex mutex;
    std::condition_variable spawned;
    bool first = false, stop = false;
    server->SetLog([&](const std::string& line) {
        if (line.rfind("push spawn_fish_classic tag 100 ", 0) != 0) return;
        std::lock_guard<std::mutex> lock(mutex);
        first = true;
        spawned.notify_all();
    });
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    std::thread pusher([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!spawned.wait_for(lock, std::chrono::seconds(20), [&] { return first || stop; }) || stop) return;
        // The fish has been on the table for a moment when its net comes back.
        if (spawned.wait_for(lock, std::chrono::milliseconds(700), [&] { return stop; })) return;
        lock.unlock();
        server->PushFishNetResult(0, 10, {{1, 100, 7}});
        using M = GameServer::MalformedFish;
        for (M m : {M::NetResultWithoutErrorCode, M::NetResultWithoutFactor, M::VictimWithoutTag,
                    M::VictimTransformWithoutType, M::SpawnWithoutFishs, M::SpawnEntryWithoutTag,
                    M::ScriptWithoutTag, M::SpecialFishWithoutTag, M::TroopWithoutTag})
            server->PushMalformed(m);
    });
    auto r = RunClient(330, true);
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    spawned.notify_all();
    pusher.join();
    ExpectCleanEnd(r);
    const std::vector<std::string> road = {
        "^Fish: fish 100 of kind 1 on the table",
        "^Fish: net result of chair 0: 1 victims",
        "^AttackCommander KillMonster: fish 100 of kind 1, chair 0, bonus 70",
        "^Fish: fish 100 of kind 1 left the table",
    };
    ExpectRoad(r, road);
    for (const char* line :
         {"OnTableFishNetResult Error: -1", "OnTableFishNetResult a result without factor, dropped",
          "OnTableFishNetResult a victim without tag_id",
          "OnSpawnFishClassic spawn_fish_classic fishs is NULL", "OnSpawnFishClassic an entry without tag_id",
          "OnSpawnFishScript ARGS PARAM ILLEGE",
          "OnSpawnFishScript special_fish without tag_id, the entry is dropped",
          "OnSpawnSamllTroop spawn_small_troop without tag, dropped"})
        EXPECT_TRUE(r.Has(line)) << line << "\n" << r.Text();
}

}  // namespace

namespace {

// A net result that kills a fish king (kind 20) and one of its people: the
// scripts cache the victims and play the king's show before the kills, and
// both fish leave the table, with no failure on the way.
TEST_F(FirstRoadTest, ANetResultKillingAKingAndItsPeopleShowsTheKingAndKillsBoth) {
    server->SetFishSpawnEvery(0.5);
    server->SetKingKill(true);
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    auto r = RunClient(480, true);
    ExpectCleanEnd(r);
    const std::vector<std::string> road = {
        "^Fish: fish 105 of kind 2 on the table",
        "^Fish: fish 115 of kind 20 on the table",
        "^Fish: net result of chair 3: 2 victims",
        "^FishKingManager Lightning: king 115 of kind 20 strikes 2 victims for chair 3",
    };
    ExpectRoad(r, road);
    EXPECT_EQ(r.Count("Fish: fish 115 of kind 20 left the table"), 1) << r.Text();
    EXPECT_EQ(r.Count("Fish: fish 105 of kind 2 left the table"), 1) << r.Text();
    EXPECT_FALSE(r.Has("DispatchEvent Error")) << r.Text();
    ExpectNoFailureAfterLogin(r);
}

}  // namespace

namespace {

// The hot update as a user meets it at the start: the update server offers
// the sample's resource update 1.0.0.1 (signed with the server's key, which
// the client's settings hold), the package host serves it, and the client
// downloads, installs and runs it before the game loads.
class UpdateRoadTest : public FirstRoadTest {
protected:
    static constexpr const char* kPackagePath = "/res_1.0.0.1.zip";

    void SetUp() override {
        FirstRoadTest::SetUp();
        nlohmann::json j = nlohmann::json::parse(ReadText(dir / "settings.json"));
        j["update"]["manifestPublicKey"] = engine::Base64Encode(
            testsupport::GameServerFixture::Key().PublicKey().ToSubjectPublicKeyInfoDer());
        WriteText(dir / "settings.json", j.dump(2));
        host.ServeFolder((dir / "packages").string());
        ASSERT_TRUE(host.Start());
        reports.Post(".*",
                     [](const testsupport::HttpServer::Request&, testsupport::HttpServer::Response& res) {
                         res.set_content("ok", "text/plain");
                     });
        reports.Start();
    }

    // The sample's update, packed for the host.
    client::pack::UpdatePackage PackUpdate() {
        return client::pack::BuildUpdatePackage(testsupport::SourceDir() / "resources/sample/update",
                                                dir / "packages", client::pack::KeysFromSettings(),
                                                host.Url(""), "1.0.0.1",
                                                &testsupport::GameServerFixture::Key());
    }
    // The update server offers the manifest to clients older than 1.0.0.1.
    void Offer(const std::string& manifest) {
        updates->SetUpdateInfo(
            nlohmann::json{{"error_code", 0}, {"attach_msg", manifest}, {"newest_res_version", "1.0.0.1"}}
                .dump());
    }
    fs::path VersionFile() { return dir / "data" / "ver_info.txt"; }

    packagehost::PackageHost host;
    testsupport::HttpServer reports;
};

TEST_F(UpdateRoadTest, AResourceUpdateIsDownloadedInstalledAndUsedAndTheNextStartFetchesNothing) {
    ASSERT_TRUE(server.Start());
    Pack(server.port(), reports.Port());
    Offer(PackUpdate().manifest);
    auto r = RunClient(240, true);
    ExpectCleanEnd(r);
    const std::vector<std::string> road = {
        "^UpdateSystem Run",
        "^OnGetUpdateInfo",
        "^DownLoader\\.Startup!!!",
        "^download finish, " + host.Url(kPackagePath),
        "^Installer ExtractAllFiles Ok",
        "^UpdateUiMain\\.InstallFinish",
        "^StartFirstLoading",
        "^Lua Main: resources 1\\.0\\.0\\.1",
        "^Version: appVer: 1\\.0\\.0\\.0, resVer: 1\\.0\\.0\\.1",
        "^Login: login_openid2 response",
    };
    ExpectRoad(r, road);
    EXPECT_EQ(Failures(r), "");
    EXPECT_EQ(host.RequestCount(kPackagePath), 1);
    EXPECT_NE(ReadText(VersionFile()).find("\"aResIdentifer\": \"1.0.0.1\""), std::string::npos)
        << ReadText(VersionFile());

    // The next start reports the new version and is offered nothing.
    auto again = RunClient(180, true);
    ExpectCleanEnd(again);
    EXPECT_TRUE(again.Has("Version: appVer: 1.0.0.0, resVer: 1.0.0.1")) << again.Text();
    EXPECT_TRUE(again.Has("Lua Main: resources 1.0.0.1"));
    EXPECT_FALSE(again.Has("DownLoader.Startup!!!"));
    EXPECT_EQ(host.RequestCount(kPackagePath), 1);
    auto requests = updates->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().name, "get_update_info");
    EXPECT_EQ(client::SpObject::GetString(requests.back().value, "res_version"), "1.0.0.1");
}

TEST_F(UpdateRoadTest, ADownloadDroppedAtHalfIsResumedFromHalf) {
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    const auto package = PackUpdate();
    const std::int64_t half = package.size / 2;
    host.SetBehaviour(kPackagePath, {packagehost::PackageHost::Mode::CloseAfter, half, 0, 1});
    Offer(package.manifest);
    auto r = RunClient(240, true);
    ExpectCleanEnd(r);
    const auto ranges = host.Ranges(kPackagePath);
    ASSERT_EQ(ranges.size(), 2u) << r.Text();
    EXPECT_EQ(ranges[0], "");
    EXPECT_EQ(ranges[1], "bytes=" + std::to_string(half) + "-");
    EXPECT_TRUE(r.Has("Installer ExtractAllFiles Ok")) << r.Text();
    EXPECT_TRUE(r.Has("Lua Main: resources 1.0.0.1"));
}

TEST_F(UpdateRoadTest, AnMd5MismatchIsTriedFourTimesAndTheStartWaitsWithNothingInstalled) {
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    host.SetBehaviour(kPackagePath, {packagehost::PackageHost::Mode::WrongBytes, 0, 0, -1});
    Offer(PackUpdate().manifest);
    auto r = RunClient(240, true);
    ExpectCleanEnd(r, 3);
    EXPECT_EQ(host.RequestCount(kPackagePath), 4) << r.Text();
    EXPECT_EQ(r.Count("server md5: "), 4);
    EXPECT_TRUE(r.Has("UpdateErrorPage.Show, text id: 1453"));
    EXPECT_FALSE(r.Has("zipFile:"));
    EXPECT_FALSE(r.Has("StartFirstLoading"));
    EXPECT_FALSE(fs::exists(VersionFile()));
}

TEST_F(UpdateRoadTest, AnEntryThatLeavesTheFolderIsRefusedByNameAndNothingIsWritten) {
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    const engine::Bytes zip =
        client::pack::WriteZip({{"res/assets/resources/res/lua/fine.txt", engine::ToBytes("fine")},
                                {"../escape.txt", engine::ToBytes("x")}});
    client::pack::WriteFile(dir / "packages" / "res_evil.zip", zip);
    Offer(client::pack::ResourceManifest(
        "1.0.0.1", {{host.Url("/res_evil.zip"), engine::Md5Hex(zip), static_cast<std::int64_t>(zip.size())}},
        &testsupport::GameServerFixture::Key()));
    auto r = RunClient(240, true);
    ExpectCleanEnd(r, 3);
    const std::string refused = r.Find("extractAllFiles error, ");
    EXPECT_NE(refused.find("\"../escape.txt\""), std::string::npos) << r.Text();
    EXPECT_TRUE(r.Has("UpdateErrorPage.Show, text id: 1453"));
    EXPECT_FALSE(fs::exists(dir / "escape.txt"));
    EXPECT_FALSE(fs::exists(dir / "data/res/assets/resources/res/lua/fine.txt"));
    EXPECT_FALSE(fs::exists(VersionFile()));
    EXPECT_FALSE(r.Has("StartFirstLoading"));
}

TEST_F(UpdateRoadTest, ARefusedUpdateServerShowsItsRetryAndTheStartWaits) {
    ASSERT_TRUE(server.Start());
    updatePort = GameServer::FreePort();
    Pack(server.port());
    auto r = RunClient(120, true);
    ExpectCleanEnd(r, 3);
    EXPECT_TRUE(r.Has("connect updateserver, ip: 127.0.0.1,port:" + std::to_string(updatePort)));
    EXPECT_TRUE(r.Has("network state:ConnectFail")) << r.Text();
    EXPECT_TRUE(r.Has("UpdateErrorPage.Show, text id: 1462"));
    EXPECT_FALSE(r.Has("StartFirstLoading"));
    // Only the launch report, which goes once the server list is read,
    // reaches the game server: no login.
    EXPECT_LE(server->AcceptedCount(), 1);
    EXPECT_EQ(server->RequestCount("login_openid2"), 0);
}

}  // namespace

namespace {

// The fish lines "Fish: fish <tag> of kind <kind> left the table" by tag.
std::map<int, std::vector<int>> LeftTheTable(const std::vector<std::string>& lines) {
    static const std::regex kLeft("^Fish: fish ([0-9]+) of kind ([0-9]+) left the table");
    std::map<int, std::vector<int>> out;
    std::smatch m;
    for (const auto& line : lines)
        if (std::regex_search(line, m, kLeft)) out[std::stoi(m[1])].push_back(std::stoi(m[2]));
    return out;
}

// The waves after the login: the server starts wave 101 with its first tag
// and one special fish, then a cluster of three; every fish of both comes
// and leaves under exactly the tags the server counts, and the wave ends
// within the run. A small troop and the wave messages a server should
// never send are handled as well, all without a failure.
TEST_F(FirstRoadTest, TheServersWaveAndClusterSwimAndLeaveUnderTheServersTags) {
    std::mutex mutex;
    std::condition_variable started;
    bool storyPushed = false, stop = false;
    server->SetLog([&](const std::string& line) {
        if (line.rfind("push spawn_fish_script id 101 tag 1000", 0) != 0) return;
        std::lock_guard<std::mutex> lock(mutex);
        storyPushed = true;
        started.notify_all();
    });
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    std::thread pusher([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!started.wait_for(lock, std::chrono::seconds(20), [&] { return storyPushed || stop; }) || stop)
            return;
        lock.unlock();
        server->PushSpawnSmallTroop(300, 3000);
        server->PushSpawnFishScript(77, 4000, false);
        using M = GameServer::MalformedFish;
        for (M m : {M::ScriptWithoutId, M::ScriptWithoutUseGameItem, M::SpecialFishWithoutFishId})
            server->PushMalformed(m);
    });
    auto r = RunClient(1080, true);
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    started.notify_all();
    pusher.join();
    ExpectCleanEnd(r);
    const std::vector<std::string> road = {"^Login: login_openid2 response", "^Fish: story started"};
    size_t missing = FirstMissing(r.lines, road);
    EXPECT_EQ(missing, road.size()) << r.Text();

    // The wave's regular fish take 1000, 1005, ... in the order they come;
    // the first fish of the special kind takes the special tag instead.
    const auto left = LeftTheTable(r.lines);
    std::set<int> storyTags, expectedTags{GameServer::kStorySpecialTag};
    for (int k = 0; k < 8; ++k) expectedTags.insert(GameServer::kStoryTag + 5 * k);
    for (const auto& [tag, kinds] : left) {
        if ((tag < 1000 || tag >= 2000) && tag != GameServer::kStorySpecialTag) continue;
        storyTags.insert(tag);
        EXPECT_EQ(kinds.size(), 1u) << "story fish " << tag << " left more than once";
    }
    EXPECT_EQ(storyTags, expectedTags) << r.Text();
    if (left.count(GameServer::kStorySpecialTag)) {
        EXPECT_EQ(left.at(GameServer::kStorySpecialTag), std::vector<int>{GameServer::kStorySpecialKind});
    }
    for (int tag : {2000, 2005, 2010}) {
        auto it = left.find(tag);
        ASSERT_NE(it, left.end()) << "cluster fish " << tag << "\n" << r.Text();
        EXPECT_EQ(it->second, std::vector<int>{GameServer::kClusterKind}) << tag;
    }
    for (int tag : {3000, 3005, 3010}) {
        auto it = left.find(tag);
        ASSERT_NE(it, left.end()) << "troop fish " << tag << "\n" << r.Text();
        EXPECT_EQ(it->second, std::vector<int>{2}) << tag;
    }
    EXPECT_EQ(r.Count("StoryManager CreateStory storydata not exist id = 77"), 1) << r.Text();
    EXPECT_EQ(r.Count("OnSpawnFishScript ARGS PARAM ILLEGE"), 2) << r.Text();
    EXPECT_TRUE(r.Has("OnSpawnFishScript special_fish without fish_id, the entry is dropped")) << r.Text();
    // Nothing else failed once the waves came.
    bool loggedIn = false;
    for (const auto& line : r.lines) {
        loggedIn = loggedIn || line.rfind("Login: login_openid2 response", 0) == 0;
        if (!loggedIn || line.find("storydata not exist id = 77") != std::string::npos ||
            line.find("OnSpawnFishScript") != std::string::npos)
            continue;
        EXPECT_NE(line.rfind("LogError: ", 0), 0u) << line;
        EXPECT_NE(line.rfind("LogWarning: ", 0), 0u) << line;
    }
}

}  // namespace

TEST_F(FirstRoadTest, TheCaptureOfTheLastFrameIsWrittenAsAPngAtTheScreenSize) {
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    const fs::path capture = dir / "capture.png";
    std::vector<std::string> args = {"--data",      (dir / "data").string(),
                                     "--streaming", (dir / "streaming").string(),
                                     "--builtin",   (testsupport::SourceDir() / "resources/builtin").string(),
                                     "--settings",  (dir / "settings.json").string(),
                                     "--fps",       "60",
                                     "--frames",    "150",
                                     "--paced",     "--capture",
                                     capture.string()};
    auto r = testsupport::RunProcess(testsupport::BuildDir() / "src/app/fishclient", args, dir / "client.log");
    ExpectCleanEnd(r);
    std::ifstream in(capture, std::ios::binary);
    ASSERT_TRUE(in) << r.Text();
    engine::Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D picture;
    std::string error;
    ASSERT_TRUE(picture.LoadImage(png, "capture.png", &error)) << error;
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), 720);
    // The hall's widgets are on it: not one flat colour.
    bool varied = false;
    for (int y = 0; y < 720 && !varied; y += 8)
        for (int x = 0; x < 1280 && !varied; x += 8) varied = picture.GetPixel(x, y) != picture.GetPixel(0, 0);
    EXPECT_TRUE(varied) << r.Text();
    EXPECT_FALSE(fs::exists(capture.string() + ".part"));
}

namespace {

// The second road: a seat at the table, the local player's shots, their
// hits batched into fish_net reports that the server reads, the kill at the
// third hit, its award and coins, and the other player's replayed shots and
// net. What reached the server is checked field by field.
TEST_F(FirstRoadTest, TheSecondRoadShootsReportsAndKillsAtTheTable) {
    ASSERT_TRUE(server.Start());
    Pack(server.port());
    // The other player's net takes an untouched fish every third second
    // from its sixth: 30 s leave room for one on a loaded machine too.
    auto r = RunClient(1800, true);
    ExpectCleanEnd(r);
    ExpectNoFailureAfterLogin(r);
    ExpectRoad(r, {
                      "^Room: 3 rooms$",
                      "^Room: seated at chair 1 of room 1",
                      "^Fish: fish [0-9]+ of kind [0-9]+ on the table",
                      "^Fire: chair 1 shot [0-9]+ at fish [0-9]+$",
                      "^FireCache: flush$",
                      "^Fish: net result of chair 1: [1-9][0-9]* victims",
                      "^Award: chair 1 won [0-9]+ on kind [0-9]+$",
                      "^Fish: fish [0-9]+ of kind [0-9]+ left the table",
                      "^Coins: chair 1 flight ended, [0-9]+$",
                      "^Opponent: chair 2 fired$",
                      "^Fish: net result of chair 2: [1-9][0-9]* victims",
                  });
    EXPECT_TRUE(r.Has("Room: player 10002 at chair 2")) << r.Text();

    // The player's shots, by fire id.
    std::set<long long> shots;
    const std::regex shot("^Fire: chair 1 shot ([0-9]+) at fish");
    for (const auto& line : r.lines)
        if (std::smatch m; std::regex_search(line, m, shot)) shots.insert(std::stoll(m[1]));
    ASSERT_FALSE(shots.empty());

    std::map<std::pair<int, int>, std::chrono::steady_clock::time_point> lastOfBucket;
    int nets = 0;
    for (const auto& q : server->Requests()) {
        if (q.name != "fish_net") continue;
        ++nets;
        const client::SpObject* v = q.value.get();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(client::SpObject::GetInt(v, "is_combo_net", -1), 0);
        ASSERT_NE(v->Find("violent"), nullptr);
        EXPECT_FALSE(client::SpObject::GetBool(v, "violent", true));
        EXPECT_FALSE(client::SpObject::GetBool(v, "fire_enhance", true));
        // Every net of the local player carries its fire id: one id per net
        // counted, none left out and no empty list sent.
        const client::SpObject* ids = v->Find("fire_id");
        ASSERT_NE(ids, nullptr);
        ASSERT_TRUE(ids->IsArray());
        EXPECT_EQ(ids->Count(), client::SpObject::GetInt(v, "count"));
        for (const auto& id : *ids->AsList())
            EXPECT_TRUE(shots.count(id->AsLong())) << "fire id " << id->AsLong() << " is no shot of chair 1";
        // The fish swim at depth 300: their z on the wire is x 100000 (a
        // fish just taken from the pool for a new spawn, whose node a queued
        // hit still held, waits parked at 10000 until its first step). The
        // wave's child path circles about its parent's moving point, its
        // own depth added: its fish swim at 600.
        for (const auto& victim : client::SpObject::GetObjectList(v, "victims")) {
            const client::SpObject* pos = victim->Find("pos");
            ASSERT_NE(pos, nullptr);
            const long long z = client::SpObject::GetLong(pos, "z");
            EXPECT_TRUE((z > 29000000 && z < 31000000) || (z > 59000000 && z < 61000000) || z == 1000000000)
                << "tag " << client::SpObject::GetLong(victim, "tag_id") << " z " << z;
        }
        const std::pair<int, int> bucket{client::SpObject::GetInt(v, "factor"),
                                         client::SpObject::GetInt(v, "net_type")};
        if (auto it = lastOfBucket.find(bucket); it != lastOfBucket.end())
            EXPECT_GE(std::chrono::duration<double>(q.at - it->second).count(), 0.4)
                << "two reports of one bucket within the cool-down";
        lastOfBucket[bucket] = q.at;
    }
    EXPECT_GT(nets, 0);
    EXPECT_LE(nets, r.Count("FireCache: flush"));
}

}  // namespace
