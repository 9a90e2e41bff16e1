/*
 * Builds small scenes, captures them into a picture and checks single pixels, the order of the
 * camera passes and the crop arithmetic. Each capture test creates its cameras first, then calls
 * ScreenCapture::Init, which looks them up by name, and then StartScreenCapture, which renders
 * them into one shared target. Screen size, the horse lamp flag and the horse lamp camera are
 * global, so the fixture restores them after each test. Pixel checks have to turn the vertical
 * axis round, because screen points count from the bottom and GetPixel counts rows from the top.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/ScreenCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "foundation/util/GlobalObjs.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::ScreenCapture;
using engine::Camera;
using engine::Color;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Packs a colour as red, green, blue, alpha from the highest byte down, the form GetPixel returns.
// Alpha is always 255 whatever c.a holds, as the captured picture is opaque. Red (1, 0, 0) becomes
// 0xff0000ff.
std::uint32_t Rgb(const Color& c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | 255u;
}

struct CaptureScene : ::testing::Test {
    testsupport::FrameDriver frames;

    void TearDown() override {
        engine::Screen::SetResolution(1280, 720);
        ScreenCapture::showHorseLamp = false;
        client::GlobalObjs::s_HorseLampCamera = nullptr;
    }

    // The mask has one bit per layer: 1 shows layer 0, where the fish are, 1 << 8 shows layer 8,
    // where the widgets are, and 0 shows nothing, which suits tests that only look at the order of
    // passes.
    Camera* AddCamera(const std::string& name, float depth, int mask) {
        SceneObject* go = SceneObject::Create(name);
        auto* cam = go->AddComponent<Camera>();
        cam->depth = depth;
        cam->cullingMask = mask;
        return cam;
    }

    // The UI root on the UI camera's layer 8.
    SceneObject* AddUiRoot() {
        SceneObject* root = SceneObject::Create("UI Root");
        root->SetLayer(8);
        root->AddComponent<engine::UIRoot>();
        return root;
    }

    // The scale makes a box 2 wide and 1 high around the given point, so its edges lie 1 and 0.5
    // away from the centre. Each fish gets its own material, or the second colour would overwrite
    // the first.
    SceneObject* AddFish(const std::string& name, const Vector3& at, const Color& color) {
        SceneObject* go = SceneObject::Create(name);
        go->transform().SetPosition(at);
        go->transform().SetLocalScale(Vector3(2, 1, 1));
        auto* r = go->AddComponent<engine::MeshRenderer>();
        auto m = std::make_shared<engine::Material>();
        m->SetColor("_Color", color);
        r->SetSharedMaterial(m);
        return go;
    }
};

}  // namespace

// The larger direction is cut equally on both sides. For 2340 x 1080 the width kept is 1080 x 16 /
// 9 = 1920 and x is (2340 - 1920) / 2 = 210. For 1280 x 960 the height kept is 720 and y is (960 -
// 720) / 2 = 120. An empty screen gives an empty crop.
TEST(ScreenCaptureCrop, TheCentredSixteenByNinePart) {
    struct Case {
        int w, h, x, y, cw, ch;
    } cases[] = {
        {2340, 1080, 210, 0, 1920, 1080},
        {1280, 960, 0, 120, 1280, 720},
        {1280, 720, 0, 0, 1280, 720},
        {1920, 1080, 0, 0, 1920, 1080},
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto crop = ScreenCapture::CropOf(c.w, c.h);
        EXPECT_EQ(crop.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(crop.y, c.y) << c.w << "x" << c.h;
        EXPECT_EQ(crop.width, c.cw) << c.w << "x" << c.h;
        EXPECT_EQ(crop.height, c.ch) << c.w << "x" << c.h;
    }
    engine::Screen::SetResolution(2340, 1080);
    // 2340 / 1080 is about 2.167, and divided by 1.778 it gives about 1.219. Only the width is in
    // excess, so the height factor stays 1.
    EXPECT_NEAR(ScreenCapture::WidthCropFactor(), 2340.0 / 1080.0 / (16.0 / 9.0), 1e-9);
    EXPECT_EQ(ScreenCapture::HeightCropFactor(), 1.0);
    // This test has no fixture to restore the screen size, so it does so itself.
    engine::Screen::SetResolution(1280, 720);
}

TEST_F(CaptureScene, FishShowTheirColoursInsideTheirRectanglesWidgetsOverThemBackgroundElsewhere) {
    Camera* main = AddCamera("MainCam", 0, 1);
    main->clearFlags = engine::CameraClearFlags::SolidColor;
    main->backgroundColor = Color(0, 0, 1, 1);
    main->transform().SetPosition(Vector3(0, 0, -10));
    Camera* ui = AddCamera("UICamera", 10, 1 << 8);
    // Clearing only depth keeps the fish and the blue background that the main camera has already
    // drawn.
    ui->clearFlags = engine::CameraClearFlags::Depth;
    const Color red(1, 0, 0), green(0, 1, 0);
    SceneObject* a = AddFish("fishA", Vector3(-3, 0, 0), red);
    SceneObject* b = AddFish("fishB", Vector3(3, 1, 0), green);
    // A widget of 100 x 100 UI units at the screen's centre-left, on fish A.
    SceneObject* root = AddUiRoot();
    SceneObject* w = SceneObject::Create("box", root);
    w->SetLayer(8);
    auto* sprite = w->AddComponent<engine::UISprite>();
    sprite->SetDimensions(40, 40);
    sprite->color = Color(1, 1, 1, 1);
    Vector3 aScreen = main->WorldToScreenPoint(a->transform().position());
    // Local UI positions count from the screen's centre, while screen points count from a corner,
    // so half of 1280 x 720 is taken off. The extra 20 shifts the box to the right of fish A's
    // centre.
    w->transform().SetLocalPosition(
        Vector3(aScreen.x - 640 + 20, aScreen.y - 360, 0));  // its right part lies on fish A
    frames.Step();
    ScreenCapture::Init();
    auto picture = ScreenCapture::StartScreenCapture();
    ASSERT_TRUE(picture);
    engine::Texture2D decoded;
    // The checks run on the decoded PNG, so the encoder and its row order are tested along with
    // the capture.
    ASSERT_TRUE(decoded.LoadImage(picture->EncodeToPNG()));
    ASSERT_EQ(decoded.width(), 1280);
    ASSERT_EQ(decoded.height(), 720);
    auto at = [&](const Vector3& screen) {
        // Screen y 0 is the bottom row, which is row 719 in the picture.
        return decoded.GetPixel(static_cast<int>(screen.x), 719 - static_cast<int>(screen.y));
    };
    // Inside each fish's projected rectangle (a 2 x 1 box), near its edge too.
    for (auto [fish, colour] : {std::pair{a, red}, std::pair{b, green}}) {
        Vector3 c = fish->transform().position();
        // The offsets (0.9, 0.4) lie just within the half sizes 1 and 0.5, and 1.3 lies just
        // outside, where blue must show. The -0.5 picks the box face nearest the camera, which
        // stands at z -10; it projects larger than the centre plane.
        EXPECT_EQ(at(main->WorldToScreenPoint(c + Vector3(0.9f, 0.4f, -0.5f))), Rgb(colour)) << fish->name();
        EXPECT_EQ(at(main->WorldToScreenPoint(c + Vector3(-0.9f, -0.4f, -0.5f))), Rgb(colour))
            << fish->name();
        EXPECT_EQ(at(main->WorldToScreenPoint(c + Vector3(1.3f, 0, -0.5f))), Rgb(Color(0, 0, 1)))
            << fish->name();
    }
    // The widget is drawn over fish A by the later camera.
    EXPECT_EQ(at(Vector3(aScreen.x + 20, aScreen.y, 0)), Rgb(Color(1, 1, 1)));
    EXPECT_EQ(at(Vector3(5, 5, 0)), Rgb(Color(0, 0, 1)));
}

TEST_F(CaptureScene, CamerasRenderInListOrderTheHorseLampIsSkippedAndEveryTargetIsKept) {
    testsupport::LogCapture logs;
    // Made in another order than the capture's list, and with other depths.
    Camera* ui = AddCamera("UICamera", 10, 0);
    Camera* main = AddCamera("MainCam", 0, 0);
    Camera* aux = AddCamera("AuxCam4", 5, 0);
    Camera* horse = AddCamera("HorseLampCamera", 20, 0);
    // The horse lamp camera is recognised through this global, so it has to be set before the
    // capture.
    client::GlobalObjs::s_HorseLampCamera = horse;
    auto own = std::make_shared<engine::RenderTexture>(64, 64);
    own->name = "own";
    main->targetTexture = own;
    ScreenCapture::Init();
    ScreenCapture::Init();  // a second call fills the list anew
    // Four and not eight: Init replaces the list. Names without a camera are logged and left out.
    ASSERT_EQ(ScreenCapture::cameras().size(), 4u);
    EXPECT_TRUE(logs.Contains("Camera does not exist, name: AuxCam0"));
    ScreenCapture::StartScreenCapture();
    std::vector<std::string> order;
    for (const auto& r : engine::RenderPass::log()) order.push_back(r.camera + ">" + r.target);
    // Creation order would be UI, Main, Aux and depth order would be Main, Aux, UI, so this order
    // can only come from the capture's own list.
    EXPECT_EQ(order, (std::vector<std::string>{"AuxCam4>ScreenCapture", "MainCam>ScreenCapture",
                                               "UICamera>ScreenCapture"}));
    // The capture points each camera at its own texture for a while. The main camera must get its
    // earlier target back, and the others must return to none.
    EXPECT_EQ(main->targetTexture, own);
    EXPECT_FALSE(ui->targetTexture);
    EXPECT_FALSE(aux->targetTexture);
    EXPECT_FALSE(horse->targetTexture);

    // The flag is read at capture time, so no new Init is needed.
    ScreenCapture::showHorseLamp = true;
    ScreenCapture::StartScreenCapture();
    EXPECT_EQ(engine::RenderPass::log().back().camera, "HorseLampCamera");
}

TEST_F(CaptureScene, ACaptureWithoutCamerasIsBlack) {
    ScreenCapture::Init();
    auto picture = ScreenCapture::StartScreenCapture();
    ASSERT_TRUE(picture);
    // Black but opaque: the alpha byte is 255. The two pixels are opposite corners, the last valid
    // ones for 1280 x 720.
    EXPECT_EQ(picture->GetPixel(0, 0), 0x000000ffu);
    EXPECT_EQ(picture->GetPixel(1279, 719), 0x000000ffu);
}

TEST_F(CaptureScene, WidgetsShowOnlyInsideTheClipRegionsOfTheirPanels) {
    Camera* ui = AddCamera("UICamera", 10, 1 << 8);
    ui->clearFlags = engine::CameraClearFlags::SolidColor;
    ui->backgroundColor = Color(0, 0, 0, 1);
    SceneObject* root = AddUiRoot();
    // An outer panel showing x -200..200, y -100..100 around its centre, and
    // an inner one, moved by its clip offset, showing x 0..300, y -50..150.
    SceneObject* outerGo = SceneObject::Create("outer", root);
    outerGo->SetLayer(8);
    auto* outer = outerGo->AddComponent<engine::UIPanel>();
    outer->clipping = engine::UIPanel::Clipping::SoftClip;
    // The region holds centre x, centre y, width and height, so 400 x 200 around 0 gives -200..200
    // and -100..100.
    outer->baseClipRegion = engine::Vector4(0, 0, 400, 200);
    SceneObject* innerGo = SceneObject::Create("inner", outerGo);
    innerGo->SetLayer(8);
    auto* inner = innerGo->AddComponent<engine::UIPanel>();
    inner->depth = 1;
    inner->clipping = engine::UIPanel::Clipping::SoftClip;
    inner->baseClipRegion = engine::Vector4(100, 0, 300, 200);
    // The offset moves the centre from (100, 0) to (150, 50). Half of 300 x 200 on each side then
    // gives x 0..300 and y -50..150.
    inner->clipOffset = engine::Vector2(50, 50);
    auto addBox = [&](SceneObject* parent, const char* name, const Color& c) {
        SceneObject* go = SceneObject::Create(name, parent);
        go->SetLayer(8);
        auto* s = go->AddComponent<engine::UISprite>();
        // The boxes are larger than both clip regions, so the visible edges come from the clipping
        // and not from the widgets.
        s->SetDimensions(1000, 600);
        s->color = c;
    };
    addBox(outerGo, "wide", Color(1, 0, 0));
    addBox(innerGo, "inside", Color(0, 1, 0));
    frames.Step();
    ScreenCapture::Init();
    auto picture = ScreenCapture::StartScreenCapture();
    ASSERT_TRUE(picture);
    // Screen centre is (640, 360); GetPixel counts rows from the top.
    auto at = [&](int x, int y) { return picture->GetPixel(640 + x, 359 - y); };
    const std::uint32_t black = Rgb(Color(0, 0, 0)), red = Rgb(Color(1, 0, 0)), green = Rgb(Color(0, 1, 0));
    struct Case {
        int x, y;
        std::uint32_t want;
    } cases[] = {
        {-190, 0, red},   {-210, 0, black}, {-50, 95, red}, {-50, 105, black}, {10, -40, green},
        {190, 90, green}, {-10, 0, red},    {10, -60, red}, {250, 0, black},   {100, 130, black},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.want) << c.x << ", " << c.y;
}
