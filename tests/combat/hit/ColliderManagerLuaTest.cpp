/*
 * Drives the collider manager from collider.lua, so that registration, queries and hit callbacks
 * are exercised from the script side. The fixture builds a camera and two script helpers, then
 * loads the script. A test runs named script functions in order, steps frames where hits have to
 * arrive, and reads the log where calls are meant to be refused.
 */
#include "combat/hit/ColliderManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/util/GlobalObjs.h"
#include "support/ScriptCaseFixture.h"

using namespace client;
using client::luatest::ScriptCaseTest;

namespace {

class ColliderScriptTest : public ScriptCaseTest {
protected:
    void SetUp() override {
        ScriptCaseTest::SetUp();
        engine::Screen::SetResolution(1280, 720);
        cam = engine::SceneObject::Create("MainCam")->AddComponent<engine::Camera>();
        GlobalObjs::s_mainCam = engine::Ref<engine::Camera>(cam);
        // The script places objects by screen pixel at depth 10. The lambda reads cam when it is
        // called, so cam has to be set before a script uses Obj.
        lua().Function("Obj", [this](std::string name, float sx, float sy) {
            engine::Transform* t = &engine::SceneObject::Create(name)->transform();
            t->SetPosition(cam->ScreenToWorldPoint(engine::Vector3(sx, sy, 10)));
            return t;
        });
        lua().Function("NameOf", [](engine::Transform* t) { return t ? t->name() : std::string("<null>"); });
        Load("collider.lua");
    }
    void TearDown() override {
        GlobalObjs::s_mainCam.Reset();
        engine::Screen::Reset();
        ScriptCaseTest::TearDown();
    }
    engine::Camera* cam = nullptr;
};

TEST_F(ColliderScriptTest, ScriptsRegisterQueryAndReceiveHits) {
    Run("register");
    frames.Step(4);
    Run("delivered");
}

TEST_F(ColliderScriptTest, BadScriptCallsNameTheOperationAndRegisterNothing) {
    testsupport::LogCapture logs;
    Run("register");
    Run("badInput");
    EXPECT_TRUE(logs.Contains("ColliderManager AddFish: the transform is null"));
    EXPECT_TRUE(logs.Contains("ColliderManager AddBullet: a radius or width is negative"));
    EXPECT_TRUE(logs.Contains("ColliderManager CatchFishUseTwistLaserNet: the point list is empty"));
    EXPECT_TRUE(logs.Contains("ColliderManager CatchFishUseLaserNet: the transform is null"));
}

}  // namespace
