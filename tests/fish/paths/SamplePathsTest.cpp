// The sample's path bundles as the pack tool builds them, read as the
// client reads them, against the start scene's main camera: the fish cross
// its view, the whole field lies below the hit detector's cut-off at x 30,
// and a top seat's mirrored field is the same field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "fish/paths/FishPathLib.h"
#include "fish/paths/FormationPathLib.h"
#include "pack/Pack.h"
#include "startup/res/AssetBundleMgr.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"

namespace client {
namespace {

using engine::Vector3;

// The fixture packs the sample into a temporary directory, opens the two path bundles through the
// asset manager and leaves the path libraries to serve paths from them. One test samples curves
// against a camera built from the scene file and tallies the kinds of path and event it meets. The
// other walks the fish table and asks for each path in a row's range. The manager and libraries
// are singletons, so their state is reset around each test.
constexpr float kCutOff = 30;  // the hit detector ignores fish beyond it

class SamplePathsTest : public ::testing::Test {
protected:
    // The order matters: the settings come first because the pack step takes its keys from them,
    // and the reset comes before the bundles are assigned because it acts on the same manager that
    // then holds them.
    void SetUp() override {
        engine::Settings::SetValue("resources.res_screct_key", "testBundlePassword0123");
        engine::Settings::SetValue("resources.LuaSecretKey", "testScriptKey012345678");
        engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
        engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
        engine::Application::SetPersistentDataPath((dir / "persistent").string());
        engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
        engine::Application::SetDataPath((dir / "package.apk").string());
        Reset();
        pack::PackReport r = pack::BuildStreamingAssets(testsupport::SourceDir() / "resources/sample",
                                                        dir / "streaming", pack::KeysFromSettings());
        // A skipped source file would otherwise show up only later, as a path that cannot be
        // found.
        EXPECT_TRUE(r.skipped.empty());
        AssetBundleMgr& mgr = AssetBundleMgr::instance();
        mgr.pathAssetBundle = mgr.LoadAssetBundle("config/path.bundle", false);
        mgr.faPathAssetBundle = mgr.LoadAssetBundle("config/fa_path.bundle", false);
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on
        // both bundles.
        ASSERT_TRUE(mgr.pathAssetBundle && mgr.faPathAssetBundle);
    }
    // The fixture's members are destroyed after TearDown, so the singletons are reset while the
    // temporary directory still exists.
    void TearDown() override {
        Reset();
        engine::Application::Reset();
    }
    static void Reset() {
        AssetBundleMgr::instance().ResetForTests();
        FishPathLib::instance().ResetForTests();
        FormationPathLib::instance().ResetForTests();
    }

    // The main camera as the start scene places it.
    engine::Camera* MainCamera() {
        // Only the position and field of view are taken from the scene. The camera is expected to
        // be the first entry of the node's components, and null is returned when the named nodes
        // are not there.
        auto scene = nlohmann::json::parse(
            testsupport::ReadText(testsupport::SourceDir() / "resources/builtin/scenes/start.json"));
        for (const auto& root : scene["children"])
            if (root["name"] == "3DCamRoot")
                for (const auto& cam : root["children"])
                    if (cam["name"] == "MainCam") {
                        auto* o = engine::SceneObject::Create("MainCam");
                        o->transform().SetPosition(
                            {cam["position"][0], cam["position"][1], cam["position"][2]});
                        auto* c = o->AddComponent<engine::Camera>();
                        c->fieldOfView = cam["components"][0]["fieldOfView"];
                        return c;
                    }
        return nullptr;
    }
    // The z test is needed because a point behind the camera can also project to x and y between 0
    // and 1.
    static bool InView(const Vector3& viewport) {
        return viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1 && viewport.z > 0;
    }

    testsupport::TempDir dir;
    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
};

TEST_F(SamplePathsTest, FishCrossTheMainCameraBelowTheCutOffAndMirrorIntoTheSameField) {
    // The resolution is fixed before any projection, since the width of the view depends on the
    // aspect ratio.
    engine::Screen::SetResolution(1280, 720);
    engine::Camera* cam = MainCamera();
    ASSERT_TRUE(cam);
    const Vector3 eye = cam->transform().position();
    // This puts the eye below x -220, which leaves room for the mirrored side of the field under
    // the cut-off.
    EXPECT_LT(eye.x, kCutOff - 250);  // half the field's width at the paths' depth
    // Every 3-D camera of the scene looks from the same place.
    auto scene = nlohmann::json::parse(
        testsupport::ReadText(testsupport::SourceDir() / "resources/builtin/scenes/start.json"));
    for (const auto& root : scene["children"]) {
        if (root["name"] != "3DCamRoot") continue;
        for (const auto& c : root["children"]) {
            EXPECT_EQ(c["position"][0].get<float>(), eye.x) << c["name"];
        }
    }

    std::set<std::string> events;
    int timed = 0, closed = 0, turned = 0, side = 0;
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 3001, 3999}) {
        CPathPtr path = FishPathLib::instance().GetPath(id);
        ASSERT_TRUE(path) << id;
        CurveSpline& curve = path->curve();
        // The 101 samples include both ends of the curve.
        for (int k = 0; k <= 100; ++k) {
            Vector3 p = curve.GetPoint(k / 100.0f);
            ASSERT_LT(p.x, kCutOff) << id;
            // The point is reflected through the camera's position in x and y, with its depth
            // kept. With an eye at x -300, a point at x -560 would land at 2 * -300 + 560 = -40,
            // still below 30.
            Vector3 mirrored(2 * eye.x - p.x, 2 * eye.y - p.y, p.z);
            ASSERT_LT(mirrored.x, kCutOff) << id;
            EXPECT_EQ(InView(cam->WorldToViewportPoint(p)), InView(cam->WorldToViewportPoint(mirrored)))
                << id;
        }
        // The branches exclude each other: a path that is both timed and closed would count as
        // timed only.
        if (path->moveMode == PathMoveMode::TimePath) {
            ++timed;
            EXPECT_EQ(path->points().size(), 11u);
            EXPECT_EQ(path->moveTime, 20.0f);
        } else if (path->closed) {
            ++closed;
            // A closed path has no entry or exit to test, so one point along the loop stands for
            // its being seen.
            EXPECT_TRUE(InView(cam->WorldToViewportPoint(curve.GetPoint(0.3f)))) << id;
        } else {
            // Enters and leaves off screen, crossing it in 5 to 8 seconds at speed 1.
            EXPECT_FALSE(InView(cam->WorldToViewportPoint(curve.GetPoint(0)))) << id;
            EXPECT_FALSE(InView(cam->WorldToViewportPoint(curve.GetPoint(1)))) << id;
            EXPECT_TRUE(InView(cam->WorldToViewportPoint(curve.GetPoint(0.5f)))) << id;
            // A pathSpeed of 1 is taken as 80 units a second. At that speed a curve 480 units long
            // takes 6 seconds, and the accepted lengths run from 400 to 640.
            const float seconds = curve.totalLength() / (80 * path->pathSpeed);
            EXPECT_GE(seconds, 5.0f) << id;
            EXPECT_LE(seconds, 8.0f) << id;
            EXPECT_EQ(path->curveType, CurveType::BSpline);
        }
        turned += path->hasRotations == 1;
        side += path->sideLooking == 1;
        for (const auto& [point, list] : path->events())
            for (const auto& e : list) {
                events.insert(e->eventName);
                const bool ai = e->eventName == "SendEvent" || e->eventName == "OnReachPoint";
                // Of the events met here, only SendEvent and OnReachPoint may carry the AI kind;
                // the others must be Default.
                EXPECT_EQ(e->kind, ai ? PathEventKind::AI : PathEventKind::Default)
                    << id << " " << e->eventName;
            }
    }
    // The counts are exact, so adding a second timed, closed, rotating or side-looking path to the
    // listed ids means changing them.
    EXPECT_EQ(timed, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(side, 1);
    for (const char* name :
         {"ChangeSpeed", "StopAndPlayAni", "StandForSomeTime", "PlayAudio", "SendEvent", "OnReachPoint"})
        EXPECT_TRUE(events.count(name)) << name;

    CPathPtr line = FormationPathLib::instance().GetPath("fa_line_01");
    CPathPtr circle = FormationPathLib::instance().GetPath("fa_circle_01");
    ASSERT_TRUE(line && circle);
    EXPECT_FALSE(line->closed);
    EXPECT_TRUE(circle->closed);
    EXPECT_TRUE(InView(cam->WorldToViewportPoint(circle->curve().GetPoint(0.5f))));
    // The streamed text is evaluated only when the check fails, and then the log holds at least
    // one entry for back() to return.
    EXPECT_FALSE(log.Contains("LogError")) << log.Texts().back();
}

// Every fish row swims paths that the sample holds.
TEST_F(SamplePathsTest, FishRowsNamePathRangesThatExist) {
    pugi::xml_document doc;
    ASSERT_TRUE(
        doc.load_file((testsupport::SourceDir() / "resources/sample/config/essentialconfig/monsterCfg.xml")
                          .string()
                          .c_str()));
    int rows = 0;
    for (auto item : doc.child("root").children("item")) {
        ++rows;
        // The range is inclusive: start_path 3 with end_path 5 asks for paths 3, 4 and 5. An
        // attribute that is missing reads as 0.
        const int from = item.attribute("start_path").as_int(), to = item.attribute("end_path").as_int();
        // A reversed range would make the loop below run zero times and pass unnoticed.
        ASSERT_LE(from, to) << item.attribute("id").value();
        for (int id = from; id <= to; ++id)
            EXPECT_TRUE(FishPathLib::instance().GetPath(id))
                << "row " << item.attribute("id").value() << " path " << id;
    }
    // This guards against an empty pass, for example if the element names no longer matched.
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace client
