/*
 * Tests camera shakes that are read from a table and played as animation clips on the scene's
 * camera root. InitCfg loads rows and clips, a shake is started by its row id, and the frame
 * driver plays it until the end callback comes. One ShakeCamera instance is shared, with at most
 * one current shake and one callback. Ending is noticed in a frame's update, so the callback comes
 * a frame after the clip or Stop.
 */
#include <gtest/gtest.h>

#include "effects/scene/ShakeCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/script/LuaState.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/PackedContent.h"

using client::ShakeCamera;
using client::XmlCfgUtil;

namespace {

// A camera root with the shake table and two clips (0.5 s and 0.3 s of
// 0.1 s frames), packed as the client reads them.
class ShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shake a lasts 0.5 s, which is five frames, and shake b lasts three.
        content.File("res/prefab/Shake/shake_a.anim", R"({ "length": 0.5 })");
        content.File("res/prefab/Shake/shake_b.anim", R"({ "length": 0.3 })");
        content.File("res/prefab/Shake/broken.anim", R"({ "events": [] })");
        content.Table("resources", R"(<root>
            <item id="901" editorPath="Prefab/Shake/shake_a.anim" resType="Other"/>
            <item id="902" editorPath="Prefab/Shake/shake_b.anim" resType="Other"/>
            <item id="903" editorPath="Prefab/Shake/broken.anim" resType="Other"/>
        </root>)");
        // Each odd row tests one rule: a row without an id, a repeated id, an id that is not a
        // number, a clip without a length, and a row without a clip. The good row at the end shows
        // that loading goes on past the bad ones.
        content.Table("shake_camera", R"(<root>
            <item id="a" animtion_res_id="901" bg_param="0.5"/>
            <item id="b" animtion_res_id="902" layer="3"/>
            <item id="still" animtion_res_id="0"/>
            <item animtion_res_id="901"/>
            <item id="a" animtion_res_id="902"/>
            <item id="bad" animtion_res_id="x1"/>
            <item id="broken" animtion_res_id="903"/>
            <item id="after" animtion_res_id="902"/>
        </root>)");
        // Packing comes after every file and table is added and before InitCfg, which reads the
        // packed content.
        content.Pack();
        root = engine::SceneObject::Create("SceneCamRoot");
        // The root has to be known before the instance is asked for, since the component sits on
        // that object.
        client::GlobalObjs::s_SceneCamRoot = root;
        shake = ShakeCamera::instance();
        shake->InitCfg();
    }
    void TearDown() override { client::GlobalObjs::s_SceneCamRoot = nullptr; }

    testsupport::FrameDriver frames{0.1f};
    testsupport::LogCapture logs;
    testsupport::PackedContent content;
    engine::SceneObject* root = nullptr;
    ShakeCamera* shake = nullptr;
};

TEST_F(ShakeTest, TheTableKeepsGoodRowsAndNamesEachBadOne) {
    ASSERT_EQ(shake->sceneObject(), root);
    // Eight rows less three: the one without an id, the second a, and bad. The broken row stays,
    // only without a clip.
    EXPECT_EQ(shake->parmsById().size(), 5u);  // a, b, still, broken, after
    EXPECT_EQ(shake->GetParms("a")->animtion_res_id, 901) << "a repeated id keeps the first row";
    EXPECT_FLOAT_EQ(shake->GetParms("a")->bg_param, 0.5f);
    EXPECT_EQ(shake->GetParms("b")->layer, 3);
    // A row that leaves out layer gets 1.
    EXPECT_EQ(shake->GetParms("a")->layer, 1);
    ASSERT_TRUE(shake->GetParms("a")->mAniClipParm);
    EXPECT_FLOAT_EQ(shake->GetParms("a")->mAniClipParm->length, 0.5f);
    EXPECT_EQ(shake->GetParms("bad"), nullptr);
    ASSERT_NE(shake->GetParms("broken"), nullptr);
    EXPECT_FALSE(shake->GetParms("broken")->mAniClipParm);
    EXPECT_NE(shake->GetParms("after"), nullptr) << "a bad row costs only itself";
    EXPECT_TRUE(logs.Contains("no id"));
    EXPECT_TRUE(logs.Contains("repeated id a"));
    EXPECT_TRUE(logs.Contains("animtion_res_id"));
    EXPECT_TRUE(logs.Contains("clip 903 of broken"));
}

TEST_F(ShakeTest, UnknownKeysAndClipLessRowsPlayNothing) {
    int calls = 0;
    shake->ShakeWithKey("nope", [&] { ++calls; });
    EXPECT_TRUE(logs.Contains("ShakeCamera Shake id not exist in shake_camera.bytes id = nope"));
    // The number of log lines is kept, so that silence can be checked and not only the absence of
    // one message.
    const size_t lines = logs.Texts().size();
    shake->ShakeWithKey("still", [&] { ++calls; });
    EXPECT_EQ(logs.Texts().size(), lines) << "a row without a clip logs nothing";
    EXPECT_FALSE(shake->isShaking());
    // The row becomes the current one even though it has nothing to play; its callback is never
    // called.
    ASSERT_NE(shake->curParms(), nullptr);
    frames.Step(10);
    EXPECT_EQ(calls, 0);
    shake->SetShakeAniSpeed("nope", 3);  // nothing
}

TEST_F(ShakeTest, TheCallbackComesTheFrameAfterTheClipEnds) {
    int calls = 0;
    shake->ShakeWithKey("a", [&] { ++calls; });
    EXPECT_TRUE(shake->isShaking());
    EXPECT_TRUE(shake->mAnimation()->IsPlaying("shake_a"));
    frames.Step(5);  // 0.5 s: the clip ends in the fifth frame's late update
    EXPECT_FALSE(shake->mAnimation()->isPlaying());
    EXPECT_EQ(calls, 0);
    // The update of this sixth frame finds the animation stopped, calls back once and clears the
    // current row.
    frames.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(shake->curParms(), nullptr);
    frames.Step(5);
    EXPECT_EQ(calls, 1);

    // Half speed doubles the time.
    shake->Shake("a");
    // 0.5 s at half speed takes 1 s, or ten frames. At full speed the shake would already be over
    // after the six frames stepped here.
    shake->SetShakeAniSpeed("a", 0.5f);
    frames.Step(6);
    EXPECT_TRUE(shake->isShaking());
}

TEST_F(ShakeTest, StopPutsTheRootBackAtOnceAndEndsTheNextFrame) {
    int calls = 0;
    shake->ShakeWithKey("a", [&] { ++calls; });
    frames.Step();
    // The root is moved by hand, so the reset in Stop has something to undo.
    root->transform().SetLocalPosition(engine::Vector3(3, 4, 5));
    root->transform().SetLocalScale(engine::Vector3(2, 2, 2));
    shake->Stop();
    // Stop sets the position to zero and the scale to one; it does not bring back an earlier pose.
    EXPECT_EQ(root->transform().localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(root->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(calls, 0);
    frames.Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(ShakeTest, ASecondShakeReplacesTheFirstAndItsCallback) {
    int first = 0, second = 0;
    shake->ShakeWithKey("a", [&] { ++first; });
    frames.Step();
    shake->ShakeWithKey("b", [&] { ++second; });
    EXPECT_TRUE(shake->mAnimation()->IsPlaying("shake_b"));
    // Ten frames are longer than either clip, so the first callback would have come by now if it
    // had been kept.
    frames.Step(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ShakeTest, ScriptsShakeWithAnEndCallback) {
    auto& lua = client::LuaManager::GetInstance().state();
    lua.DoString(R"(
        ended = 0
        ShakeCamera.instance:ShakeWithKey("a", OnShakeEnd(function() ended = ended + 1 end))
    )",
                 "=shake");
    frames.Step(6);
    EXPECT_EQ(lua.DoString("return ended", "=shake").at(0).AsInt(), 1);
    // The Lua state is closed only after the callback, which lives in it, has run.
    client::LuaManager::Close();
}

TEST(ShakeCamera, AMissingTableIsLoggedAndEveryKeyIsUnknown) {
    testsupport::LogCapture logs;
    // The provider reports every table as absent. It is global, so it is taken out again at the
    // end.
    XmlCfgUtil::SetTableTextProvider(
        [](bool, const std::string&) -> std::optional<std::string> { return std::nullopt; });
    ShakeCamera* shake = ShakeCamera::instance();
    shake->InitCfg();
    EXPECT_TRUE(shake->parmsById().empty());
    EXPECT_TRUE(logs.Contains("ShakeCamera InitCfg can not find XmlDocument.shake_camera"));
    XmlCfgUtil::SetTableTextProvider(nullptr);
}

}  // namespace
