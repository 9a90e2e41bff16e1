// The head-mask rectangle fed to its shader, particles placed in front of
// and behind a panel, and the game icon read from the package.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"
#include "ui/lists/BaseScrollView.h"
#include "ui/panels/AdjustParticleRenderQueue.h"
#include "ui/panels/GameIcon.h"
#include "ui/panels/PanelClipHelper.h"
#include "ui/panels/SpriteAdjustToHeadMask.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Vector3;

TEST(SpriteAdjustToHeadMaskTest, FeedsTheSpritesRectangleToAMaterialOfItsOwn) {
    testsupport::FrameDriver frames;
    SceneObject* atlasObj = SceneObject::Create("Atlas");
    auto* atlas = atlasObj->AddComponent<engine::UIAtlas>();
    atlas->textureWidth = 1024;
    atlas->textureHeight = 512;
    // Each entry is a name, then x, y, width and height in pixels of the 1024 by 512 texture.
    atlas->sprites = {{"head", 256, 0, 128, 128}, {"frame", 0, 256, 512, 256}};
    // Atlas and sprite name are set before the mask component is added, because the rates are
    // checked right after that, with no frame in between.
    auto masked = [&](const char* name) {
        SceneObject* o = SceneObject::Create(name);
        auto* s = o->AddComponent<engine::UISprite>();
        s->atlas = engine::Ref<engine::UIAtlas>(atlas);
        s->spriteName = name;
        return o->AddComponent<SpriteAdjustToHeadMask>();
    };
    SpriteAdjustToHeadMask* head = masked("head");
    SpriteAdjustToHeadMask* frame = masked("frame");
    SpriteAdjustToHeadMask* missing = masked("nosuch");
    // For head, 128 / 1024 is 0.125 wide and x is 256 / 1024 = 0.25. The height is 128 / 512 =
    // 0.25, and the y offset is taken at the far edge of the sprite: (0 + 128) / 512 = 0.25.
    EXPECT_FLOAT_EQ(head->widthRate(), 0.125f);
    EXPECT_FLOAT_EQ(head->offsetX(), 0.25f);
    EXPECT_FLOAT_EQ(head->heightRate(), 0.25f);
    EXPECT_FLOAT_EQ(head->offsetY(), 0.25f);
    // A name the atlas does not hold gives no material and a rate of zero, so callers of
    // material() have to expect null.
    EXPECT_EQ(missing->material(), nullptr);
    EXPECT_FLOAT_EQ(missing->widthRate(), 0);
    // The shader values are read after one frame, unlike the rates above.
    frames.Step();
    EXPECT_FLOAT_EQ(head->material()->GetFloat("_OffsetX"), 0.25f);
    // The far edge again: (256 + 256) / 512 = 1, where y alone would give 0.5.
    EXPECT_FLOAT_EQ(frame->material()->GetFloat("_OffsetY"), 1.0f);
    EXPECT_FLOAT_EQ(frame->material()->GetFloat("_WidthRate"), 0.5f);
    // Each masked sprite draws with its own copy; the atlas's stays untouched.
    EXPECT_EQ(head->sceneObject()->GetComponent<engine::UISprite>()->material(), head->material());
    EXPECT_NE(head->material(), frame->material());
    EXPECT_FALSE(atlas->spriteMaterial->HasProperty("_OffsetX"));
}

TEST(AdjustParticleRenderQueueTest, OrdersTheRenderersJustInFrontOfOrBehindThePanel) {
    struct Case {
        AdjustParticleRenderQueue::AdjustType type;
        int offset;
        int expected[3];  // of the renderers made with 3000, 3100, 3050
    };
    // The panel starts at queue 3000 with two draw calls, and the renderers are ranked by their
    // old queues, so 3000, 3100, 3050 become ranks 0, 2, 1. In front they start at 3000 + 2,
    // giving 3002, 3004, 3003. Behind, the highest rank lands on 3000 itself. An offset of 10
    // takes the place of the draw call count: the first is 3010, not 3012.
    const Case cases[] = {
        {AdjustParticleRenderQueue::AdjustType::FrontPanel, 0, {3002, 3004, 3003}},
        {AdjustParticleRenderQueue::AdjustType::BackPanel, 0, {2998, 3000, 2999}},
        {AdjustParticleRenderQueue::AdjustType::FrontPanel, 10, {3010, 3012, 3011}},
    };
    for (const Case& c : cases) {
        testsupport::FrameDriver frames;
        SceneObject* panelObj = SceneObject::Create("Panel");
        auto* panel = panelObj->AddComponent<engine::UIPanel>();
        // Set before the starting queue, so that the panel works from the fixed value 3000 given
        // next.
        panel->renderQueue = engine::UIPanel::RenderQueue::StartAt;
        panel->SetStartingRenderQueue(3000);
        panel->drawCallCount = 2;
        SceneObject* fx = SceneObject::Create("Fx", panelObj);
        // Kept inactive while it is being built, so the adjusting component is not enabled before
        // its type and offset are set.
        fx->SetActive(false);
        engine::Renderer* renderers[3];
        const int queues[3] = {3000, 3100, 3050};
        for (int i = 0; i < 3; ++i) {
            renderers[i] = SceneObject::Create("p" + std::to_string(i), fx)
                               ->AddComponent<engine::ParticleSystemRenderer>();
            // Each renderer gets a material of its own; with a shared one the last queue written
            // would apply to all three.
            renderers[i]->SetSharedMaterial(std::make_shared<engine::Material>());
            renderers[i]->material()->SetRenderQueue(queues[i]);
        }
        renderers[2]->sceneObject()->SetActive(false);  // inactive ones count too
        auto* adjust = fx->AddComponent<AdjustParticleRenderQueue>();
        adjust->adjustType = c.type;
        adjust->offset = c.offset;
        frames.Step();  // a frame time to wait three of
        for (int round = 0; round < 2; ++round) {
            fx->SetActive(true);
            // Two frames and then two more bracket the wait of three. Renderer 0 starts at 3000
            // and is expected elsewhere in each case, so an early change would show.
            frames.Step(2);
            EXPECT_EQ(renderers[0]->material()->renderQueue(), queues[0]) << "not before three frames";
            frames.Step(2);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(renderers[i]->material()->renderQueue(), c.expected[i])
                    << "renderer " << i << " round " << round;
            // Enabled again, it places them again.
            for (int i = 0; i < 3; ++i) renderers[i]->material()->SetRenderQueue(queues[i]);
            fx->SetActive(false);
            frames.Step();
        }
        // The test never sets basisPanel; the component finds it by walking up from fx to the
        // panel object.
        EXPECT_EQ(adjust->basisPanel.Get(), panel) << "found on the ancestors";
    }
}

TEST(PanelClipHelperTest, APanelBecomesAClippedScrollViewAndAnObjectItsDragArea) {
    testsupport::FrameDriver frames;
    SceneObject* panelObj = SceneObject::Create("List");
    auto* panel = panelObj->AddComponent<engine::UIPanel>();
    // Softness and pivot are left to their defaults here, and the checks that follow pin those
    // down: a softness of 5 and the Top pivot. They have to stay before the second call, which
    // changes the same panel and view.
    BaseScrollView* view = PanelClipHelper::MakeClippedScrollView(panelObj, engine::Vector4(0, -20, 400, 500),
                                                                  engine::UIScrollView::Movement::Vertical);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(panel->clipping, engine::UIPanel::Clipping::SoftClip);
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, 500);
    EXPECT_FLOAT_EQ(panel->baseClipRegion.y, -20);
    EXPECT_FLOAT_EQ(panel->clipSoftness.x, 5);
    EXPECT_FLOAT_EQ(view->scrollWheelFactor, 5);
    EXPECT_FLOAT_EQ(view->momentumAmount, 45);
    EXPECT_EQ(view->contentPivot, engine::UIWidget::Pivot::Top);
    EXPECT_EQ(PanelClipHelper::MakeClippedScrollView(panelObj, engine::Vector4(0, 0, 300, 100),
                                                     engine::UIScrollView::Movement::Horizontal,
                                                     engine::UIWidget::Pivot::Left, engine::Vector2(2, 3)),
              view)
        << "the same view, set again";
    EXPECT_EQ(view->movement, engine::UIScrollView::Movement::Horizontal);
    EXPECT_FLOAT_EQ(panel->clipSoftness.y, 3);

    SceneObject* area = SceneObject::Create("DragArea", panelObj);
    PanelClipHelper::MakeDragArea(area, view, Vector3(0, 10, 0), Vector3(400, 480, 1));
    // The second call has to update the collider and the drag component made by the first. The
    // checks below expect the later centre and size, and a single UIDragScrollView.
    PanelClipHelper::MakeDragArea(area, view, Vector3(0, 20, 0), Vector3(400, 460, 1));
    auto* box = area->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FLOAT_EQ(box->center.y, 20);
    EXPECT_FLOAT_EQ(box->size.y, 460);
    EXPECT_EQ(area->GetComponents<engine::UIDragScrollView>().size(), 1u);
    EXPECT_EQ(area->GetComponent<engine::UIDragScrollView>()->scrollView.Get(), view);

    testsupport::LogCapture logs;
    // The area has a collider but no UIPanel, so there is nothing to clip: the helper logs the
    // object's name and returns null.
    EXPECT_EQ(PanelClipHelper::MakeClippedScrollView(area, {}, engine::UIScrollView::Movement::Vertical),
              nullptr);
    EXPECT_TRUE(logs.Contains("DragArea has no panel"));
}

class GameIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetStreamingAssetsPath(dir.str());
        // The icon is a static that outlives a test, so it is cleared both before and after;
        // otherwise one test could pass on the icon of another.
        GameIcon::s_gameIcon.reset();
    }
    void TearDown() override {
        engine::Application::SetStreamingAssetsPath("");
        GameIcon::s_gameIcon.reset();
    }
    // Loads and returns how often the callback ran; the loader is gone after.
    int Load() {
        int calls = 0;
        GameIcon::StartLoadGameIcon([&] { ++calls; });
        // Stops at the first callback or at the limit. If the callback never runs, the count stays
        // 0 and the caller's check fails.
        frames.StepUntil([&] { return calls > 0; }, 100);
        // Two more frames give a wrongly repeated callback the chance to be counted and let the
        // loader object disappear before it is looked up.
        frames.Step(2);
        EXPECT_EQ(engine::Scene::Find("GameIconLoader"), nullptr);
        return calls;
    }
    testsupport::FrameDriver frames;
    testsupport::TempDir dir;
};

TEST_F(GameIconTest, KeepsThePackagesIconAsPngBytesUnderItsStoredName) {
    dir.Write("icon1.png",
              testsupport::ReadText(testsupport::SourceDir() / "resources/sample/gameIcon/I_152.png"));
    EXPECT_EQ(Load(), 1);
    ASSERT_TRUE(GameIcon::s_gameIcon.has_value());
    engine::Texture2D back;
    // The stored bytes are decoded and not compared with the file, so a picture that was encoded
    // again still passes if it measures 152 by 152.
    ASSERT_TRUE(back.LoadImage(engine::AsBytes(*GameIcon::s_gameIcon)));
    EXPECT_EQ(back.width(), 152);
    EXPECT_EQ(back.height(), 152);
}

TEST_F(GameIconTest, AMissingIconOrOneThatIsNoPictureIsLoggedAndKeepsTheLastOne) {
    // A value that no load could produce, so the last check can tell a kept icon from a replaced
    // one.
    GameIcon::s_gameIcon = std::string("earlier");
    testsupport::LogCapture logs;
    // The temporary directory is still empty, so reading fails. The callback runs once all the
    // same, and whoever waits for the icon is not left hanging.
    EXPECT_EQ(Load(), 1);
    EXPECT_TRUE(logs.Contains("GameIcon: cannot read the icon"));
    // This time the file can be read but its content does not decode, which takes the other
    // failure path.
    dir.Write("icon1.png", "GIF89a, not ours");
    EXPECT_EQ(Load(), 1);
    EXPECT_TRUE(logs.Contains("is not a picture"));
    EXPECT_EQ(GameIcon::s_gameIcon, std::optional<std::string>("earlier"));
}

}  // namespace
}  // namespace client
