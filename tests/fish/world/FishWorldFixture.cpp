/*
 * Builds the world a fish test runs in and puts the process-wide state back afterwards.
 * SetUpTestSuite packs the sample content once per program; SetUp then points the application at
 * it, loads the bundles, resets the fish singletons, and installs one camera and the recording
 * hooks. Path data comes from TestPaths, which writes its path file in memory, and fish rows come
 * from Row, which notes their ids for TearDown. Frames are stepped by hand, and a FishFrame
 * component passes each of its updates on to the fish manager.
 */
#include "FishWorldFixture.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Guid.h"
#include "engine/core/SceneObject.h"
#include "fish/paths/PathCtrler.h"

namespace client::fishtest {

namespace {

// Packing and reading share these two values: SetKeys gives them to the settings and
// SetUpTestSuite to the packer. Changing one side alone would leave the packed content unreadable.
constexpr const char* kPassword = "testBundlePassword0123";
constexpr const char* kScriptKey = "testScriptKey012345678";

void SetKeys() {
    engine::Settings::SetValue("resources.res_screct_key", kPassword);
    engine::Settings::SetValue("resources.LuaSecretKey", kScriptKey);
    engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
    engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
}

// The game carrier's per-frame call of the fish manager.
class FishFrame : public engine::Behaviour {
protected:
    void Update() override { MonsterMgr::instance().Update(); }
};

// Five evenly spaced points along x, with y and z at 0: from -60 to 60 they lie at -60, -30, 0, 30
// and 60.
pack::PathRecordSource Line(std::int32_t id, float from, float to, float pathSpeed = 1) {
    pack::PathRecordSource r;
    r.id = id;
    r.pathSpeed = pathSpeed;
    for (int k = 0; k < 5; ++k) r.points.push_back({from + (to - from) * static_cast<float>(k) / 4.0f, 0, 0});
    return r;
}

}  // namespace

TestPaths::TestPaths() {
    pack::PathRecordSource ring;
    ring.id = 53;
    ring.closed = true;
    // Eight points 45 degrees apart at radius 50. The first point is not repeated at the end; the
    // closed flag joins the ring.
    for (int k = 0; k < 8; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / 8.0f;
        ring.points.push_back({50 * std::cos(a), 50 * std::sin(a), 0});
    }
    // The points lie at x -150, -75, 0, 75 and 150, so the events keyed 1, 2 and 3 belong to the
    // three inner points.
    pack::PathRecordSource events = Line(52, -150, 150);
    events.events = {{1, R"([{"eventName":"ChangeSpeed","speed":"0.5"}])"},
                     {2, R"([{"eventName":"SendEvent","kind":"AI","targetEvent":"OnTurn"}])"},
                     {3, R"([{"eventName":"OnReachPoint","kind":"AI","pointValue":"3"}])"}};
    pack::PathRecordSource low = Line(54, -60, 60);
    // The camera shows y from -100 to 100, so -90 is 10 of 200 units up, which is 0.05.
    for (auto& p : low.points) p[1] = -90;  // viewport y 0.05
    file_ = std::make_shared<engine::Bytes>(
        pack::WritePathFile({Line(50, -60, 60), Line(51, -60, 400, 4), events, ring, low}));
}

std::shared_ptr<const engine::Bytes> TestPaths::Read(const std::string& name) {
    // Every call for "0" shares the one buffer built in the constructor; other names get null.
    return name == "0" ? file_ : nullptr;
}

EventSpy::EventSpy(std::vector<std::string> names) : names_(std::move(names)) {
    for (const auto& name : names_)
        EventDispatcher::instance().Regist(
            name, MyEventHandler::Lambda(this, name, [this, name](const ValueList& v) {
                // All names append to one list, so the order between different events is kept as
                // well.
                seen_.push_back({name, v});
            }));
}

EventSpy::~EventSpy() {
    // The handler given here has an empty body: owner and name are what tie it to the one
    // registered in the constructor. They must stay the same in both places, or a handler holding
    // a dead spy would remain.
    for (const auto& name : names_)
        EventDispatcher::instance().UnRegist(name,
                                             MyEventHandler::Lambda(this, name, [](const ValueList&) {}));
}

std::vector<std::string> EventSpy::Names() const {
    std::vector<std::string> out;
    for (const auto& s : seen_) out.push_back(s.name);
    return out;
}

std::optional<ValueList> EventSpy::Last(const std::string& name) const {
    // Walks backwards so that the newest match wins. An event seen without values gives an empty
    // list, which differs from nullopt for one not seen.
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
        if (it->name == name) return it->values;
    return std::nullopt;
}

size_t EventSpy::Count(const std::string& name) const {
    size_t n = 0;
    for (const auto& s : seen_) n += s.name == name;
    return n;
}

testsupport::TempDir& FishWorldTest::Content() {
    // Shared by all suites in the program, so the packed content outlives each single test.
    static testsupport::TempDir dir;
    return dir;
}

void FishWorldTest::SetUpTestSuite() {
    // The test framework calls this for each suite that derives from the fixture; the flag keeps
    // later suites from packing again.
    static bool packed = false;
    if (packed) return;
    packed = true;
    SetKeys();
    pack::BuildStreamingAssets(testsupport::SourceDir() / "resources/sample", Content() / "streaming",
                               pack::PackKeys{kPassword, kScriptKey});
}

void FishWorldTest::SetUp() {
    SetKeys();
    engine::Application::SetPersistentDataPath((Content() / "persistent").string());
    engine::Application::SetStreamingAssetsPath((Content() / "streaming").string());
    engine::Application::SetDataPath((Content() / "package.apk").string());
    AssetBundleMgr& bundles = AssetBundleMgr::instance();
    bundles.ResetForTests();
    // The bundle load gets seven frames to run before ResourceManager is initialised on top of it.
    bundles.PreLoadAssetBundlePart2(nullptr);  // the configuration, path and AI bundles
    frames.Step(7);
    ResourceManager::instance().Reset();
    ResourceManager::instance().Initialize();
    // Empties the fish table so that the tests can use small ids such as 1 and 2 for rows of their
    // own.
    ArcadeMonsterCfg::instance().AllMonsterCfg().clear();
    mgr().ResetForTests();
    MonsterSpawnMgr::instance().ResetForTests();
    MonsterAiCache::instance().Clear();
    FishPathLib::instance().ResetForTests();
    FishPathLib::instance().SetSource(std::make_unique<TestPaths>());
    StoryManager::instance().ResetForTests();
    PathCtrler::mirrored = false;

    auto* camObject = engine::SceneObject::Create("AuxCam0");
    // Fish stand at z 0, ten units in front of this camera; WorldAt relies on that distance.
    camObject->transform().SetPosition({0, 0, -10});
    cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 100;
    // One camera serves all three roles, so a point has the same viewport position in each.
    GlobalObjs::s_AuxCam0 = cam;
    GlobalObjs::s_mainCam = cam;
    GlobalObjs::s_nguiCam = cam;
    GlobalObjs::s_gamePanel = engine::SceneObject::Create("GamePanel");
    engine::SceneObject::Create("FishFrame")->AddComponent<FishFrame>();

    // The hooks are static and the lambdas below capture this fixture, so TearDown must put the
    // old ones back before the fixture is destroyed.
    savedKill_ = FishCombatPort::killMonster;
    savedScore_ = FishCombatPort::showScoreNum;
    savedTop_ = FishCombatPort::isUiTopSeat;
    savedChair_ = FishCombatPort::chairOfUid;
    savedMyChair_ = EngineUtils::hooks.myChairId;
    FishCombatPort::killMonster = [this](const Victim& v) { rewards.push_back(v); };
    FishCombatPort::showScoreNum = [this](const Vector3&, std::int32_t, std::int32_t, std::int64_t bonus) {
        scores.push_back(bonus);
    };
    FishCombatPort::isUiTopSeat = [this](std::int32_t) { return topSeat; };
    // Uid "10001" sits on chair 2 and every other uid has no chair, which gives tests both
    // outcomes.
    FishCombatPort::chairOfUid = [](const std::string& uid) -> std::optional<std::int32_t> {
        if (uid == "10001") return 2;
        return std::nullopt;
    };
    EngineUtils::hooks.myChairId = [] { return 0; };
    frames.Step();  // a first frame: the clocks have a frame time from here on
}

void FishWorldTest::TearDown() {
    FishCombatPort::killMonster = savedKill_;
    FishCombatPort::showScoreNum = savedScore_;
    FishCombatPort::isUiTopSeat = savedTop_;
    FishCombatPort::chairOfUid = savedChair_;
    EngineUtils::hooks.myChairId = savedMyChair_;
    engine::Guid::SetMaker(nullptr);
    mgr().ResetForTests();
    MonsterSpawnMgr::instance().ResetForTests();
    MonsterAiCache::instance().Clear();
    FishPathLib::instance().SetSource(nullptr);
    FishPathLib::instance().ResetForTests();
    StoryManager::instance().ResetForTests();
    // Removes just the rows added through Row; the references it returned end here.
    for (std::int32_t id : rows_) ArcadeMonsterCfg::instance().RemoveCfgItem(id);
    ResourceManager::instance().Reset();
    AssetBundleMgr::instance().ResetForTests();
    // These globals would otherwise still point at this test's camera and panel.
    GlobalObjs::s_AuxCam0 = nullptr;
    GlobalObjs::s_mainCam = nullptr;
    GlobalObjs::s_nguiCam = nullptr;
    GlobalObjs::s_gamePanel = nullptr;
    engine::Application::Reset();
}

ArcadeMonsterCfgItem& FishWorldTest::Row(std::int32_t id, std::int32_t prefabId, std::int32_t path) {
    auto row = std::make_unique<ArcadeMonsterCfgItem>();
    row->id = id;
    row->name = "fish " + std::to_string(id);
    row->prefabId = prefabId;
    row->ai = "fish_common";
    row->start_path = path;
    row->end_path = path;
    row->bonus = 2;
    // Deaths end at once unless a test gives its row a death time.
    row->deadTime = 0;
    // Taken before the move, which leaves row null. The table owns the item from then on, and the
    // caller may go on editing it through the returned reference.
    ArcadeMonsterCfgItem* raw = row.get();
    ArcadeMonsterCfg::instance().AddCfgItem(std::move(row));
    rows_.push_back(id);
    return *raw;
}

Vector3 FishWorldTest::WorldAt(float vx, float vy) const {
    // Depth 10 from a camera at z -10 lands on z 0: viewport (0.5, 0.5) is the world origin, and a
    // viewport y of 3 is 500 units up, far off screen.
    return cam->ViewportToWorldPoint({vx, vy, 10});
}

void FishWorldTest::PlaceAt(ZQSystem::ZQMonsterUnit* unit, float vx, float vy) {
    unit->selfTrans()->SetPosition(WorldAt(vx, vy));
}

void FishWorldTest::Frame(int n) {
    frames.Step(n);
}

PathEventPtr Event(const std::string& json) {
    // Gives the first event of the parsed list, or null when the text yields none.
    PathEventList list = PathEventData::ParseFromStr(json);
    return list.empty() ? nullptr : list.front();
}

}  // namespace client::fishtest
