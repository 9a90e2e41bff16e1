#include "combat/hit/ColliderManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/script/LuaBinder.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/core/Util.h"
#include "support/ScriptCaseFixture.h"

using namespace client;
using client::luatest::ScriptCaseTest;

namespace {

// A main camera at the origin looking along +z, a 1280 x 720 screen and the
// screen factor 10: at depth 10 a world radius is the same number of pixels.
class BeamScriptTest : public ScriptCaseTest {
protected:
    void SetUp() override {
        ScriptCaseTest::SetUp();
        engine::Screen::SetResolution(1280, 720);
        cam = engine::SceneObject::Create("MainCamera")->AddComponent<engine::Camera>();
        GlobalObjs::s_mainCam = engine::Ref<engine::Camera>(cam);
        savedFactor = ColliderManager::s_distanceMetricOnScreenFactor;
        ColliderManager::s_distanceMetricOnScreenFactor = 10;
        Util::EnsureScreen();
        Util::xScreenW = 1280;
        Util::yScreenH = 720;
        lua().Function("At", [this](float sx, float sy) {
            engine::Vector3 w = cam->ScreenToWorldPoint(engine::Vector3(sx, sy, 10));
            return std::vector<float>{w.x, w.y, w.z};
        });
        Load("beam.lua");
    }
    void TearDown() override {
        ColliderManager::s_distanceMetricOnScreenFactor = savedFactor;
        GlobalObjs::s_mainCam.Reset();
        engine::Screen::Reset();
        ScriptCaseTest::TearDown();
    }

    engine::Camera* cam = nullptr;
    float savedFactor = 0;
};

TEST_F(BeamScriptTest, StraightBeamAgainstFishCircles) {
    Run("straight");
}

TEST_F(BeamScriptTest, BendingBeamSearch) {
    Run("bending");
}

class ByteBufferScriptTest : public ScriptCaseTest {};

TEST_F(ByteBufferScriptTest, LayoutsReadBackAndTheTextLimit) {
    Load("bytebuffer.lua");
    Run("layouts");
}

}  // namespace
