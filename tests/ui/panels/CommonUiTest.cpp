// The common UI on the sample's own templates: fly tips, the wait-loading
// overlay, the blocker, player heads over HTTP from our loopback server, the
// script hand-offs, and the dark look of a fish.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <atomic>
#include <memory>

#include "PanelFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIViewport.h"
#include "net/http/HeadTextureCache.h"
#include "startup/res/SpriteAtlasManager.h"
#include "startup/res/WidgetSlot.h"
#include "support/HttpServer.h"
#include "support/PackedContent.h"
#include "support/Paths.h"
#include "support/SampleContent.h"
#include "ui/panels/CommonUi.h"

namespace client::paneltest {
namespace {

using engine::SceneObject;

// Encodes a plain grey picture in memory. The tests tell pictures apart by width: 6 for heads, 8
// for notices, 2 for the slow answer.
std::string Jpeg(int w, int h) {
    std::string out;
    std::vector<unsigned char> rgb(static_cast<size_t>(w * h * 3), 128);
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            // stb hands over the file in pieces, over several calls, so each piece must be
            // appended; assigning would keep just the last one.
            static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &out, w, h, 3, rgb.data(), 90);
    return out;
}

// The sample's templates 12, 13, 22 and 64 and its atlas, packed.
class CommonUiTest : public PanelTest {
protected:
    // The order matters: files and tables go in first, Pack makes them loadable, and only then can
    // the atlas manager initialize from them. It is a singleton, so it is reset beforehand to drop
    // what an earlier test loaded.
    void SetUp() override {
        PanelTest::SetUp();
        const auto sample = testsupport::SourceDir() / "resources/sample";
        for (const char* rel : {"res/uiprefab/Common/WaitLoadingPanel.prefab",
                                "res/uiprefab/Common/FlyTips.prefab", "res/uiprefab/Common/PlayerHead.prefab",
                                "res/uiprefab/Common/FullScreenCollider.prefab", "res/atlas/common.prefab"})
            content.File(rel, testsupport::ReadText(sample / rel));
        content.Table("resources", testsupport::ReadText(sample / "config/essentialconfig/resources.xml"));
        content.Table("picAtlasCfg",
                      testsupport::ReadText(sample / "config/essentialconfig/picAtlasCfg.xml"));
        content.Pack();
        SpriteAtlasManager::instance().Reset();
        SpriteAtlasManager::instance().Initialize();
        // These statics outlive a test. A fade time or an overlay left by the test before would
        // decide whether the first overlay here fades in.
        CommonUi::s_lastFadeInTime = -1.0f;
        CommonUi::DestroyWaitLoadingPanel();
        CommonUi::DestroyFullScreenCollider();
    }
    void TearDown() override {
        SpriteAtlasManager::instance().Reset();
        PanelTest::TearDown();
    }
    testsupport::PackedContent content;
};

TEST_F(CommonUiTest, FlyTipsLastAtLeastThreeSecondsAndStayStillWhenLonger) {
    frames.SetDt(0.1f);
    struct Case {
        float asked;
        float lasts;
        bool animated;
    };
    // A request below three seconds is raised to three and keeps its animation; asking for 5 s
    // gives 5 s with the Animator switched off.
    for (const Case& c : {Case{1.0f, 3.0f, true}, Case{5.0f, 5.0f, false}}) {
        SCOPED_TRACE(c.asked);
        SceneObject* tip = CommonUi::CreateFlyTipsWithTime("Coins arrived", c.asked);
        ASSERT_NE(tip, nullptr);
        // The reference turns false once the object is destroyed, which lets the test watch its
        // end; the raw pointer must not be used after that.
        engine::Ref<SceneObject> ref(tip);
        EXPECT_EQ(tip->parent(), gamePanel);
        EXPECT_EQ(tip->GetComponent<engine::Animator>()->enabled(), c.animated);
        EXPECT_EQ(tip->layer(), 19);
        // The layer has to reach the children too, since the label is an object of its own below
        // the tip.
        EXPECT_EQ(tip->Find("Bg/Label")->layer(), 19);
        EXPECT_FLOAT_EQ(tip->transform().localPosition().z, -500.0f - 4000.0f);
        EXPECT_EQ(tip->GetComponent<engine::UIPanel>()->layerOfUI, static_cast<int>(DepthLevel::TopUI));
        // The checks sit 0.15 s before and 0.15 s after the expected end: for the 3 s tip at about
        // 2.85 s and 3.15 s. With 0.1 s frames, that margin keeps rounding to whole frames from
        // deciding the result.
        frames.StepSeconds(c.lasts - 0.15f);
        EXPECT_TRUE(ref);
        frames.StepSeconds(0.3f);
        EXPECT_FALSE(ref);
    }
    // An empty text makes no tip at all, so callers have to be ready for null.
    EXPECT_EQ(CommonUi::CreateFlyTips(""), nullptr);
}

TEST_F(CommonUiTest, LongTipsWrapAt317AndTipsDoNotReplaceEachOther) {
    struct Case {
        std::string text;
        engine::UILabel::Overflow overflow;
    };
    const std::string chinese16 =
        "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD"
        "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD"
        "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD";  // 16 characters
    std::vector<SceneObject*> tips;
    // The border lies between 15 and 16 characters: the first text keeps a free width, the second
    // is one longer and gets the fixed width. The Chinese text has 16 characters in 48 UTF-8 bytes
    // and lands on the wrapped side as well.
    for (const Case& c : {Case{"0123456789abcde", engine::UILabel::Overflow::ResizeFreely},
                          Case{"0123456789abcdef", engine::UILabel::Overflow::ResizeHeight},
                          Case{chinese16, engine::UILabel::Overflow::ResizeHeight}}) {
        SCOPED_TRACE(c.text);
        SceneObject* tip = CommonUi::CreateFlyTips(c.text);
        ASSERT_NE(tip, nullptr);
        auto* label = tip->GetComponent<WidgetSlot>()->GetObj<engine::UILabel>("txtLbl");
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(label->overflowMethod, c.overflow);
        if (c.overflow == engine::UILabel::Overflow::ResizeHeight) {
            EXPECT_EQ(label->width, 317);
        } else {
            // A free label grows with its text, here by one font size for each of the 15
            // characters.
            EXPECT_EQ(label->width, 15 * label->fontSize);
        }
        tips.push_back(tip);
    }
    // All three tips are still alive here, as no frame has run. Their depths must rise in order of
    // creation, so that a newer tip is drawn over an older one.
    auto depth = [](SceneObject* t) { return t->GetComponent<engine::UIPanel>()->depth; };
    EXPECT_LT(depth(tips[0]), depth(tips[1]));
    EXPECT_LT(depth(tips[1]), depth(tips[2]));
}

TEST_F(CommonUiTest, TheWaitOverlayIsOneObjectAndFadesInUnlessBackWithinPointEightSeconds) {
    frames.SetDt(0.1f);
    // Both lambdas go through the static pointer on every call, because the overlay is destroyed
    // and made anew further down; a component pointer kept from the first one would dangle.
    auto alpha = [] {
        return CommonUi::s_waitLoadingPanel->GetComponent<WidgetSlot>()
            ->GetObj<engine::UIPanel>("uiPanel")
            ->alpha;
    };
    auto text = [] {
        return CommonUi::s_waitLoadingPanel->GetComponent<WidgetSlot>()
            ->GetObj<engine::UILabel>("txtlbl")
            ->text;
    };
    SceneObject* first = CommonUi::CreateWaitLoadingPanel("Loading");
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(alpha(), 0.01f);
    EXPECT_EQ(CommonUi::CreateWaitLoadingPanel(), first);  // the same one, no new fade
    EXPECT_EQ(text(), "Loading");                          // an empty text keeps it
    // Depth is copied as a number, since the next call changes this very panel instead of making
    // another.
    int depth = first->GetComponentInChildren<engine::UIPanel>(true)->depth;
    CommonUi::CreateWaitLoadingPanel("Still loading");
    EXPECT_EQ(text(), "Still loading");
    EXPECT_GT(first->GetComponentInChildren<engine::UIPanel>(true)->depth, depth);  // on top again
    frames.StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    // Back within 0.8 s of real time: at once, at full alpha.
    CommonUi::DestroyWaitLoadingPanel();
    // One 0.1 s frame completes the destruction and keeps the gap far below 0.8 s, so the new
    // overlay skips the fade.
    frames.Step();
    SceneObject* again = CommonUi::CreateWaitLoadingPanel();
    EXPECT_NE(again, first);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // Later than that: the fade again.
    CommonUi::DestroyWaitLoadingPanel();
    // A full second exceeds the 0.8 s limit, so this overlay starts at 0.01 again.
    frames.StepSeconds(1.0f);
    CommonUi::CreateWaitLoadingPanel(gamePanel, "");
    EXPECT_FLOAT_EQ(alpha(), 0.01f);
    // At 0.3 s the alpha is still 0.01 and at 0.5 s it is 1, so the overlay stays almost invisible
    // at first and a wait this short does not flash it on screen.
    frames.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(alpha(), 0.01f);
    frames.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    SceneObject* blocker = CommonUi::CreateFullScreenCollider();
    ASSERT_NE(blocker, nullptr);
    // Like the overlay, the blocker is a single object: asking twice returns the one that exists.
    EXPECT_EQ(CommonUi::CreateFullScreenCollider(), blocker);
    EXPECT_EQ(blocker->GetComponent<engine::UIPanel>()->layerOfUI, 100);
    CommonUi::DestroyFullScreenCollider();
    // The destruction is finished by the frame, and the static reference reads as empty after it.
    frames.Step();
    EXPECT_FALSE(CommonUi::s_fullScreenCollider);
}

TEST_F(CommonUiTest, PanelsAndWidgetsComeFromTheirHiddenTemplates) {
    UIDepthMgr::ResetForTests();
    // With the depth set to 9, both panels made with false get 10, so making a panel does not in
    // itself use up a depth. The one made with true inside the panel of depth 10 gets 11.
    UIDepthMgr::SetDepth(9);
    SceneObject* panel = CommonUi::CreatePanel(gamePanel, "Made", false);
    EXPECT_EQ(panel->GetComponent<engine::UIPanel>()->depth, 10);
    EXPECT_EQ(CommonUi::CreatePanel(gamePanel, "Again", false)->GetComponent<engine::UIPanel>()->depth, 10);
    EXPECT_EQ(CommonUi::CreatePanel(panel, "Above", true)->GetComponent<engine::UIPanel>()->depth, 11);
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_EQ(panel->transform().localScale(), engine::Vector3::one);
    EXPECT_EQ(CommonUi::CreatePanel(nullptr, "X", false), nullptr);

    // The sprite gives the panel a widget of depth 6; the new widget must come out one above it,
    // at 7, to be drawn over what is already there.
    SceneObject::Create("Sprite", panel)->AddComponent<engine::UISprite>()->depth = 6;
    SceneObject* w = CommonUi::CreateWidget(panel, "Spot", engine::Vector3(1, 2, 0));
    auto* widget = w->GetComponent<engine::UIWidget>();
    EXPECT_EQ(widget->depth, 7);
    EXPECT_EQ(widget->width, 1);
    EXPECT_EQ(widget->pivot, engine::UIWidget::Pivot::Center);
    EXPECT_EQ(w->transform().localPosition(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(w->name(), "Spot");
    EXPECT_EQ(CommonUi::CreateWidget(nullptr, "Nowhere", engine::Vector3::zero), nullptr);

    auto* label = SceneObject::Create("Lbl")->AddComponent<engine::UILabel>();
    // The label starts with the other overflow method and another width, so that both changes made
    // by the call can be seen.
    label->overflowMethod = engine::UILabel::Overflow::ResizeFreely;
    label->width = 500;
    CommonUi::ResetLabelHorizontalField(label, 300, 0);
    EXPECT_EQ(label->overflowMethod, engine::UILabel::Overflow::ResizeHeight);
    EXPECT_EQ(label->width, 300);

    auto* cam = SceneObject::Create("Cull")->AddComponent<engine::Camera>();
    auto* tl = SceneObject::Create("TL");
    auto* br = SceneObject::Create("BR");
    // The camera belongs in the middle of the two corners: x is (-100 + 100) / 2 = 0 and y is (50
    // - 150) / 2 = -50.
    tl->transform().SetLocalPosition(engine::Vector3(-100, 50, 0));
    br->transform().SetLocalPosition(engine::Vector3(100, -150, 0));
    CommonUi::SetCullCameraViewPort(cam, &tl->transform(), &br->transform(), panel);
    EXPECT_EQ(cam->transform().localPosition(), engine::Vector3(0, -50, 0));
    auto* viewport = cam->sceneObject()->GetComponent<engine::UIViewport>();
    ASSERT_NE(viewport, nullptr);
    EXPECT_EQ(viewport->topLeft.Get(), &tl->transform());
    EXPECT_EQ(cam->sceneObject()->GetComponent<engine::UIDraggableCamera>()->rootForBounds.Get(),
              &panel->transform());
    auto* other = SceneObject::Create("NoCorner")->AddComponent<engine::Camera>();
    // A viewport needs both corners. With the bottom right one null, the camera is left without a
    // UIViewport component.
    CommonUi::SetViewport(cam, other, &tl->transform(), nullptr, nullptr);
    EXPECT_EQ(other->sceneObject()->GetComponent<engine::UIViewport>(), nullptr);
}

TEST_F(CommonUiTest, ATemplateLackingASlotLeavesNothingHalfBuilt) {
    // Writing the same path and packing again replaces the good template from SetUp. This one has
    // a WidgetSlot, but no entry for the label that the tip's text goes into.
    content.File("res/uiprefab/Common/FlyTips.prefab", R"({ "name": "FlyTips", "components": [
        { "type": "UIPanel" }, { "type": "WidgetSlot", "items": [ { "name": "other", "path": "Child" } ] } ],
        "children": [ { "name": "Child" } ] })");
    content.Pack();
    size_t before = gamePanel->childCount();
    EXPECT_EQ(CommonUi::CreateFlyTips("Hello"), nullptr);
    EXPECT_TRUE(log.Contains("SetLabel Error, null == target"));
    // The half-built tip may still hang under the panel until the frame ends, so children are
    // counted only after a step.
    frames.Step();
    EXPECT_EQ(gamePanel->childCount(), before);
}

TEST_F(CommonUiTest, TheDarkLookOfAFishComesAndGoes) {
    // The renderers and the particle system sit on three different levels, the fish itself, its
    // child and its grandchild, so the change has to walk the whole tree.
    SceneObject* fish = SceneObject::Create("Fish");
    SceneObject* body = SceneObject::Create("Body", fish);
    SceneObject* fx = SceneObject::Create("Fx", body);
    auto* glow = fx->AddComponent<engine::ParticleSystem>();
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    auto* fin = fish->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor("_Color", engine::Color(1, 0.5f, 0.25f, 1));
    shared->SetFloat("_bright", 1.2f);
    // Two slots with one material check that the whole material list is handled, not just its
    // first entry.
    skin->SetSharedMaterials({shared, shared});
    fin->SetSharedMaterial(shared);

    // The black look goes onto materials of the renderers' own. The shared one has no _envcolor
    // before the call and must have none after it, which would fail if the colours were written to
    // it directly.
    CommonUi::SetFishModeBlack(fish, true);
    for (const auto& m : skin->sharedMaterials()) {
        EXPECT_FLOAT_EQ(m->GetFloat("_bright"), 0.07f);
        EXPECT_EQ(m->GetColor("_Color"), engine::Color(0, 0, 0, 1));
        EXPECT_EQ(m->GetColor("_envcolor"), engine::Color(0, 0, 0, 1));
    }
    EXPECT_EQ(fin->sharedMaterial()->GetColor("_envcolor"), engine::Color(0, 0, 0, 1));
    // Darkening materials does not touch particles, so the effect's object is switched off for as
    // long as the look lasts.
    EXPECT_FALSE(glow->sceneObject()->activeSelf());
    // Other fish sharing the material keep their look.
    EXPECT_FLOAT_EQ(shared->GetFloat("_bright"), 1.2f);
    EXPECT_FALSE(shared->HasProperty("_envcolor"));

    CommonUi::SetFishModeBlack(fish, false);
    // Going back restores the very same material object, not a copy with equal values, so the fish
    // shares it with the others again.
    EXPECT_EQ(skin->sharedMaterials()[0], shared);
    EXPECT_EQ(fin->sharedMaterial(), shared.get());
    EXPECT_TRUE(glow->sceneObject()->activeSelf());
    // A null fish is accepted and does nothing.
    CommonUi::SetFishModeBlack(nullptr, true);
}

// Player heads: the loopback server has a JPEG, a GIF whose "/40" variant is
// a JPEG, a 404 and an answer that waits.
class HeadTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        // The path's first group picks the kind of picture and the second the size. Both kinds add
        // to the same hit counter, so a GIF that is fetched again as its small variant counts
        // twice.
        server.Get(R"(/(jpg|gif)/(100|40)/head)",
                   [this](const httplib::Request& req, httplib::Response& res) {
                       hits++;
                       // The length 10 is given because the header contains zero bytes; built from
                       // the literal alone, the string would end after 7 bytes.
                       if (req.matches[1] == "gif" && req.matches[2] == "100")
                           res.set_content(std::string("GIF89a\x01\x00\x01\x00", 10), "image/gif");
                       else
                           res.set_content(Jpeg(6, 4), "image/jpeg");
                   });
        server.Get("/missing/100", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Get("/notice.jpg", [this](const httplib::Request&, httplib::Response& res) {
            noticeHits++;
            // The short delay keeps a notice download under way long enough for requests to
            // overlap.
            server.WaitOrStopped(std::chrono::milliseconds(50));
            res.set_content(Jpeg(8, 3), "image/jpeg");
        });
        server.Get("/slow/100", [this](const httplib::Request&, httplib::Response& res) {
            slowAsked = true;
            // The wait also ends when the server stops, so a test that leaves this request open
            // does not hold up TearDown for ten seconds.
            server.WaitOrStopped(std::chrono::milliseconds(10000));
            res.set_content(Jpeg(2, 2), "image/jpeg");
        });
        server.Start();
        HeadTextureCache::instance().Init();
        lua().DoString(R"lua(
            HeadInfoLogic = { GetHeadIconPicNameById = function(id, round) return "head_" .. id end }
        )lua");
    }
    void TearDown() override {
        // The server stops first: its handlers use this fixture's members, and one may still be
        // waiting in /slow.
        server.Stop();
        CommonUiTest::TearDown();
    }
    // Each running head load has an object under this root, so the child count is the number of
    // loads not yet cleaned up.
    size_t Loaders() { return HeadTextureCache::instance().headLoaderRoot()->childCount(); }

    testsupport::HttpServer server;
    // Handlers run on the server's threads while the test reads these from its own, hence the
    // atomics.
    std::atomic<int> hits{0};
    std::atomic<bool> slowAsked{false};
    std::atomic<int> noticeHits{0};
};

TEST_F(HeadTest, BoardPicturesLoadThroughOneLoaderPerId) {
    // Two requests for one id while the first loads: one loader object, one
    // download, the newest callback gets the picture.
    std::vector<std::string> got;
    CommonUi::PreLoadBoardBigImage(5, server.Url("/notice.jpg"),
                                   [&](std::shared_ptr<engine::Texture2D>) { got.push_back("first"); });
    CommonUi::PreLoadBoardBigImage(5, server.Url("/notice.jpg"), [&](std::shared_ptr<engine::Texture2D> t) {
        got.push_back("second " + std::to_string(t ? t->width() : 0));
    });
    int loaders = 0;
    // Looked up before any frame runs, while both requests are pending; a second loader would show
    // here as a second root object of that name.
    for (auto* root : engine::Scene::Active().roots()) loaders += root->name() == "NoticeLoader5";
    EXPECT_EQ(loaders, 1);
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return !got.empty(); }));
    // The extra frame gives a late first callback the chance to show itself, and lets the loader's
    // object go before it is looked up by name.
    frames.Step();
    // Only the second callback ran, and the 8 is the width of the 8 x 3 picture, so it received
    // the real texture and not null.
    EXPECT_EQ(got, std::vector<std::string>{"second 8"});
    EXPECT_EQ(noticeHits.load(), 1);
    EXPECT_EQ(engine::Scene::Find("NoticeLoader5"), nullptr);

    auto* board = SceneObject::Create("Board", gamePanel);
    auto* tex = SceneObject::Create("Pic", board)->AddComponent<engine::UITexture>();
    CommonUi::LoadBoardBigImage(board, server.Url("/notice.jpg"), tex);
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return tex->textureWidth == 8; }));
    // Without an object nothing is loaded; the call logs the address it was given.
    CommonUi::LoadBoardBigImage(nullptr, "x", tex);
    EXPECT_TRUE(log.Contains("CommonUi LoadBoardBigImage: no object for x"));
}

TEST_F(HeadTest, AHeadLoadsOverHttpOnceThenFromTheCacheAndItsLoaderGoes) {
    int clicks = 0;
    const std::string url = server.Url("/jpg/100/head");
    SceneObject* head = CommonUi::CreatePlayerHead(gamePanel, url, [&](SceneObject*) { ++clicks; });
    ASSERT_NE(head, nullptr);
    auto* slot = head->GetComponent<WidgetSlot>();
    auto* icon = slot->GetObj<engine::UITexture>("iconTex");
    // The width becomes 6 once the 6 x 4 picture is on the icon. Then the default icon has to be
    // hidden, or both would be shown.
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return icon->textureWidth == 6; }));
    EXPECT_TRUE(icon->sceneObject()->activeSelf());
    EXPECT_FALSE(slot->GetObj<SceneObject>("defaultIconObj")->activeSelf());
    frames.Step();
    EXPECT_EQ(Loaders(), 0u);
    EXPECT_EQ(hits.load(), 1);

    engine::UITexture* again = SceneObject::Create("Again", gamePanel)->AddComponent<engine::UITexture>();
    std::vector<bool> done;
    CommonUi::LoadPlayerHead(again, url, [&](bool ok) { done.push_back(ok); });
    // No frame has run since the call, so both the texture and the callback came from inside it.
    // Callers must expect their callback before LoadPlayerHead returns.
    EXPECT_EQ(again->textureWidth, 6);  // from the cache, at once
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_EQ(hits.load(), 1);

    // A GIF answer is fetched again as its small variant.
    CommonUi::LoadPlayerHead(again, server.Url("/gif/100/head"), [&](bool ok) { done.push_back(ok); });
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return done.size() == 2; }));
    EXPECT_EQ(done.back(), true);
    // One hit for the JPEG and two for the GIF: the /100 address first, then /40 after the answer
    // proved to be a GIF.
    EXPECT_EQ(hits.load(), 3);
    // A 404 fails, logged, and its loader goes too.
    CommonUi::LoadPlayerHead(again, server.Url("/missing/100"), [&](bool ok) { done.push_back(ok); });
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return done.size() == 3; }));
    EXPECT_EQ(done.back(), false);
    EXPECT_TRUE(log.Contains("load headIcon error,httpUrl:" + server.Url("/missing/100")));
    frames.Step();
    EXPECT_EQ(Loaders(), 0u);
}

TEST_F(HeadTest, BuiltInHeadsShowTheirSpriteAndEndTheirLoader) {
    SceneObject* target = SceneObject::Create("Target", gamePanel);
    auto* tex = SceneObject::Create("Tex", target)->AddComponent<engine::UITexture>();
    auto* sprite = SceneObject::Create("Def", target)->AddComponent<engine::UISprite>();
    // The address "pic_3" names a built-in head rather than a download: the 3 goes through the
    // script function and returns as a sprite name. An empty address falls back to head 0.
    CommonUi::LoadPlayerHeadRound(target, tex, sprite, "pic_3");
    EXPECT_EQ(sprite->spriteName, "head_3");
    // The name alone is not enough; the sprite must also be found in the packed atlas.
    ASSERT_TRUE(sprite->GetAtlasSprite());
    CommonUi::LoadPlayerHead(target, tex, sprite, "");
    EXPECT_EQ(sprite->spriteName, "head_0");
    frames.Step();
    EXPECT_EQ(Loaders(), 0u);
    EXPECT_EQ(hits.load(), 0);
}

TEST_F(HeadTest, ADestroyedTargetEndsItsLoaderSilentlyAndReloginEndsLoadersButKeepsPictures) {
    std::vector<bool> done;
    SceneObject* target = SceneObject::Create("Target", gamePanel);
    auto* tex = target->AddComponent<engine::UITexture>();
    CommonUi::LoadPlayerHead(tex, server.Url("/slow/100"), [&](bool ok) { done.push_back(ok); });
    // Waiting until the server has seen the request makes sure the load is really in progress when
    // its target is destroyed.
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return slowAsked.load(); }));
    EXPECT_EQ(Loaders(), 1u);
    engine::Destroy(target);
    // Destroy works at the end of a frame, so the loader can notice the loss only afterwards; two
    // frames cover both steps.
    frames.Step(2);
    EXPECT_EQ(Loaders(), 0u);

    // A picture in the cache, then a relogin in the middle of another load.
    CommonUi::LoadPlayerHead(SceneObject::Create("A", gamePanel)->AddComponent<engine::UITexture>(),
                             server.Url("/jpg/100/head"), [&](bool ok) { done.push_back(ok); });
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return done.size() == 1; }));
    CommonUi::LoadPlayerHead(SceneObject::Create("B", gamePanel)->AddComponent<engine::UITexture>(),
                             server.Url("/slow/100"), [&](bool ok) { done.push_back(ok); });
    // The reference is taken before the event, since it has to show that this particular root was
    // destroyed.
    engine::Ref<SceneObject> root(HeadTextureCache::instance().headLoaderRoot());
    EventDispatcher::instance().DispatchEvent("RELOGIN");
    frames.Step(2);
    EXPECT_FALSE(root);
    auto* c = SceneObject::Create("C", gamePanel)->AddComponent<engine::UITexture>();
    CommonUi::LoadPlayerHead(c, server.Url("/jpg/100/head"), [&](bool ok) { done.push_back(ok); });
    EXPECT_EQ(c->textureWidth, 6);
    // The two entries come from the finished JPEG load and the cached one. Both slow loads, one
    // with its target destroyed and one cut off by the relogin, must stay silent. The hit count of
    // 1 shows that the picture outlived the relogin.
    EXPECT_EQ(done, (std::vector<bool>{true, true}));  // nothing from the ended loads
    EXPECT_EQ(hits.load(), 1);
}

}  // namespace
}  // namespace client::paneltest
