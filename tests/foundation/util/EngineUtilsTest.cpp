/*
 * Exercises the scene side of the engine helpers: mapping points between cameras, chair positions,
 * colours, draw order, hierarchy walks, materials and curves. The camera tests build a known pair
 * of cameras and publish them through GlobalObjs, because the helpers take their cameras from
 * there and not from arguments. The other scene tests create a FrameDriver first and then small
 * object trees, stepping frames where an effect is delayed. Expected numbers follow from the sizes
 * and depths set up in each test.
 */
#include <gtest/gtest.h>

#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "foundation/Error.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/GlobalObjs.h"
#include "support/Expect.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::EngineUtils;
using client::GlobalObjs;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Positions through two cameras agree to this many world or screen units.
constexpr float kTol = 1e-2f;

void ExpectNear(const Vector3& a, const Vector3& b, float tol = kTol) {
    testsupport::ExpectNear(a, b, tol);
}

// A main camera (perspective, turned a little) and a UI camera whose object
// scales UI units so that 540 of them span half the screen's height.
class EngineUtilsCameras : public ::testing::Test {
protected:
    // The UI camera is orthographic with half height 1, so 1080 pixels cover 2 world units. With
    // the 1/540 scale, one panel unit equals one pixel at this height, which lets the tests
    // compare panel positions with screen pixels directly. The main camera is raised and tilted so
    // that a mapping that ignores its position or rotation fails.
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080);
        auto* mainGo = SceneObject::Create("MainCamera");
        mainGo->transform().SetPosition(Vector3(0, 10, -20));
        mainGo->transform().SetEulerAngles(Vector3(20, 0, 0));
        main = mainGo->AddComponent<engine::Camera>();
        main->fieldOfView = 60;
        auto* uiGo = SceneObject::Create("UICamera");
        // The UI camera and the panel share this offset, which keeps the panel's origin at the
        // centre of the UI view and makes UI world positions differ from main-scene ones.
        uiGo->transform().SetPosition(Vector3(100, 0, 0));
        uiGo->transform().SetLocalScale(Vector3(1, 1, 1) * (1.0f / 540.0f));
        ui = uiGo->AddComponent<engine::Camera>();
        ui->orthographic = true;
        ui->orthographicSize = 1;
        panel = SceneObject::Create("GamePanel");
        panel->transform().SetPosition(Vector3(100, 0, 0));
        panel->transform().SetLocalScale(Vector3(1, 1, 1) * (1.0f / 540.0f));
        // Helpers read these process-wide references, so they must be set before any helper call
        // that uses a camera.
        GlobalObjs::s_mainCam = engine::Ref<engine::Camera>(main);
        GlobalObjs::s_nguiCam = engine::Ref<engine::Camera>(ui);
        GlobalObjs::s_AuxCam0 = engine::Ref<engine::Camera>(main);
        GlobalObjs::s_gamePanel = engine::Ref<SceneObject>(panel);
    }
    // The references and the screen size outlive the fixture. Clearing them keeps later tests from
    // seeing this test's cameras.
    void TearDown() override {
        GlobalObjs::s_mainCam.Reset();
        GlobalObjs::s_nguiCam.Reset();
        GlobalObjs::s_AuxCam0.Reset();
        GlobalObjs::s_gamePanel.Reset();
        engine::Screen::Reset();
    }
    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it is there
    // for as long as the scene objects are in use.
    testsupport::FrameDriver frames;
    engine::Camera* main = nullptr;
    engine::Camera* ui = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(EngineUtilsCameras, MainPointGoesToTheUiCameraAndBack) {
    Vector3 world(3, 1, 15);
    Vector3 uiPos = EngineUtils::MainWorldToUiPos(world);
    Vector3 screen = main->WorldToScreenPoint(world);
    // Same screen place through the UI camera.
    ExpectNear(ui->WorldToScreenPoint(uiPos), screen);
    // Back to the main camera at the point's depth.
    Vector3 s = ui->WorldToScreenPoint(uiPos);
    // The x and y come from the UI camera but the depth from the main one. A screen point has lost
    // its distance, and without the right depth the result would lie elsewhere on the same ray.
    ExpectNear(EngineUtils::UiPosToMainWorldPos(Vector3(s.x, s.y, screen.z)), world);
    // In the game panel's units: pixels from the centre.
    Vector3 local = EngineUtils::MainWorldToUiLocalPos(world);
    // Half of 1920 by 1080 is subtracted because screen points count from a corner and panel
    // positions from the centre.
    EXPECT_NEAR(local.x, screen.x - 960, 0.05f);
    EXPECT_NEAR(local.y, screen.y - 540, 0.05f);
    // The point on the same screen ray at depth 2.
    Vector3 z2 = EngineUtils::StandardZ(world);
    ExpectNear(main->WorldToScreenPoint(z2), Vector3(screen.x, screen.y, 2));
}

TEST_F(EngineUtilsCameras, MissingCameraIsAClearError) {
    // One missing reference is enough: the mapping needs both cameras and reports the gap as an
    // error instead of returning a position.
    GlobalObjs::s_nguiCam.Reset();
    EXPECT_THROW(EngineUtils::MainWorldToUiPos(Vector3(0, 0, 5)), client::Error);
}

// Chair 2's seat lies 284 UI units right of the centre on 16:9 and wider
// on wider screens, 37 above the bottom anchor, shifted down 9.06 pixels.
TEST_F(EngineUtilsCameras, ChairPositionsFollowTheScreenAspect) {
    struct Case {
        int width;
        float uiX;
    };
    // The offset grows with width beyond 16:9: 2400 is 1.25 times 1920, and 284 times 1.25 is 355.
    // The narrower 1440 keeps 284. Chair 2 therefore appears at x 1244, 1555 and 1004.
    for (Case c : {Case{1920, 284.0f}, Case{2400, 355.0f}, Case{1440, 284.0f}}) {
        engine::Screen::SetResolution(c.width, 1080);
        Vector3 seat = EngineUtils::GetChairPos(2, 12);
        Vector3 screen = main->WorldToScreenPoint(seat);
        EXPECT_NEAR(screen.x, c.width / 2.0f + c.uiX, 0.05f) << c.width;
        EXPECT_NEAR(screen.y, 540 + 37 - 9.06f, 0.05f) << c.width;
        EXPECT_NEAR(screen.z, 12, 1e-3f);
        // Chair 3 mirrors chair 2 through the screen centre, but the shift of 9.06 pixels goes
        // down for both: y is 567.94 for chair 2 and 493.94 for chair 3.
        Vector3 seat3 = main->WorldToScreenPoint(EngineUtils::GetChairPos(3, 12));
        EXPECT_NEAR(seat3.x, c.width / 2.0f - c.uiX, 0.05f);
        EXPECT_NEAR(seat3.y, 540 - 37 - 9.06f, 0.05f);
    }
    // Chair numbers outside the table give the zero vector and do not throw.
    EXPECT_EQ(EngineUtils::GetChairPos(0, 12), Vector3::zero);
    EXPECT_EQ(EngineUtils::GetChairPos(5, 12), Vector3::zero);
}

TEST_F(EngineUtilsCameras, TargetPositionTakesTheNearestSeatedChairFromTheStart) {
    auto& me = client::MyInfoMgr::instance();
    auto& seats = client::SeatManager::instance();
    // Nobody seated: chair 1.
    me.SetUid(std::nullopt);
    seats.Reset();
    // Without a transform the target lies at a fixed depth of 5.06 in front of the main camera, so
    // the expected chair position is asked for at that depth.
    ExpectNear(EngineUtils::GetTargetPos(1, false, nullptr, 3), EngineUtils::GetChairPos(1, 5.06f));
    // The local player on chair 2: from 3 the search goes 3, 4, 1, 2.
    me.SetUid(std::string("u1"));
    seats.SetChairId("u1", 2);
    ExpectNear(EngineUtils::GetTargetPos(1, false, nullptr, 3), EngineUtils::GetChairPos(2, 5.06f));
    ExpectNear(EngineUtils::GetTargetPos(3, false, nullptr, 0), EngineUtils::GetChairPos(2, 5.06f));
    // With the same depth as a transform in front of the main camera.
    auto* fish = SceneObject::Create("Fish");
    // The fish is placed at depth 30, well away from the default 5.06, so the check can tell which
    // depth was used.
    fish->transform().SetPosition(main->ScreenToWorldPoint(Vector3(100, 100, 30)));
    EXPECT_NEAR(main->WorldToScreenPoint(EngineUtils::GetTargetPos(3, true, &fish->transform(), 0)).z, 30,
                1e-2f);
    // An unsupported first argument gives the zero vector, even with a player seated.
    EXPECT_EQ(EngineUtils::GetTargetPos(4, false, nullptr, 0), Vector3::zero);
    // Both managers are singletons, so the seat and the player id are removed again for later
    // tests.
    seats.Reset();
    me.SetUid(std::nullopt);
}

TEST(EngineUtilsTest, ColourParsers) {
    // The bytes run alpha, red, green, blue from the top, so 0x80 is an alpha of 128/255. The
    // solid parsers take three bytes and set alpha to 1; in the BGR form the lowest byte is red.
    engine::Color c = EngineUtils::parseColor(0x80FF0000u);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    EXPECT_EQ(EngineUtils::parseSolidColor(0x00FF00u), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(EngineUtils::parseSolidColorBGR(0x0000FFu), engine::Color(1, 0, 0, 1));
    // Three different bytes reveal swapped channels, which the pure colours above could partly
    // hide.
    EXPECT_EQ(EngineUtils::parseSolidColor(0x123456u),
              engine::Color(0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f));
}

TEST(EngineUtilsTest, RenderQueuesBetweenPanels) {
    testsupport::FrameDriver frames;
    EXPECT_EQ(EngineUtils::GetNextRenderQueue(nullptr), 3000);
    auto* backGo = SceneObject::Create("Back");
    auto* back = backGo->AddComponent<engine::UIPanel>();
    back->startingRenderQueue = 3000;
    back->drawCallCount = 4;
    // The next free queue is the panel's start plus its draw calls plus one: 3000 + 4 + 1. With no
    // panel it is 3000.
    EXPECT_EQ(EngineUtils::GetNextRenderQueue(back), 3005);

    auto* fx = SceneObject::Create("Fx");
    auto* hidden = SceneObject::Create("Hidden", fx);
    hidden->SetActive(false);
    auto material = std::make_shared<engine::Material>();
    auto* r1 = fx->AddComponent<engine::ParticleSystemRenderer>();
    auto* r2 = hidden->AddComponent<engine::ParticleSystemRenderer>();
    // Both renderers start on one material, so the checks can show whether a change to one leaks
    // into the other.
    r1->SetSharedMaterial(material);
    r2->SetSharedMaterial(material);

    // Active renderers only.
    EngineUtils::ChangeRenderQueue(fx, 3200);
    EXPECT_EQ(r1->material()->renderQueue(), 3200);
    // The hidden renderer still sees the shared material with its initial queue of 2000, so the
    // visible one must have received its own copy when its queue was changed.
    EXPECT_EQ(r2->sharedMaterial()->renderQueue(), 2000);

    back->startingRenderQueue = 3100;
    back->drawCallCount = 2;
    auto* front = SceneObject::Create("Front")->AddComponent<engine::UIPanel>();
    EngineUtils::ChangeParticleRenderQueueBetweenTwoPanel(fx, back, front);
    // The effect goes just past the back panel, 3100 + 2 + 1, and the front panel starts one
    // later. Both panels must be switched to explicit queues, or these numbers would not stay
    // fixed.
    EXPECT_EQ(r1->material()->renderQueue(), 3103);
    EXPECT_EQ(r2->material()->renderQueue(), 3103);  // inactive ones too
    EXPECT_EQ(front->startingRenderQueue, 3104);
    EXPECT_EQ(front->renderQueue, engine::UIPanel::RenderQueue::Explicit);
    EXPECT_EQ(back->renderQueue, engine::UIPanel::RenderQueue::Explicit);

    // Offsets from the panel, read when the job runs.
    EngineUtils::ChangeParticleRenderQueue(fx, back, false, 7);
    // Without the delay flag the change has happened by the time the call returns: 3100 + 2 + 7.
    EXPECT_EQ(r1->material()->renderQueue(), 3109);
    // Delayed by five times the frame's delta; the panel is read when the job runs.
    frames.Step();
    EngineUtils::ChangeParticleRenderQueue(fx, back, true, 1);
    // The start is changed after the call but before the job is due. After two steps the old 3109
    // is still in place; after ten the job has run with the new start and gives 3300 + 2 + 1 =
    // 3303, not 3103.
    back->startingRenderQueue = 3300;
    frames.Step(2);
    EXPECT_EQ(r1->material()->renderQueue(), 3109);
    frames.Step(8);
    EXPECT_EQ(r1->material()->renderQueue(), 3300 + back->drawCallCount + 1);
}

TEST(EngineUtilsTest, PanelDepths) {
    testsupport::FrameDriver frames;
    auto* root = SceneObject::Create("Root");
    auto* a = root->AddComponent<engine::UIPanel>();
    auto* childGo = SceneObject::Create("Child", root);
    childGo->SetActive(false);
    auto* b = childGo->AddComponent<engine::UIPanel>();
    a->depth = 5;
    b->depth = 1;
    // The amount is added to each panel's own depth, so 5 and 1 become 15 and 11 and keep their
    // relative order. The panel on the inactive child is included.
    EngineUtils::AdjustPanelDepth(root, 10);
    EXPECT_EQ(a->depth, 15);
    EXPECT_EQ(b->depth, 11);
    EXPECT_EQ(EngineUtils::ComparePanelDepth(a, b), 1);
    EXPECT_EQ(EngineUtils::ComparePanelDepth(b, a), -1);
    std::vector<engine::UIPanel*> panels{a, b};
    // The list itself is sorted by current depth, so b with 11 moves ahead of a with 15. Depths
    // are then handed out upwards from 100, replacing the old values.
    EngineUtils::SetPanelDepth(panels, 100);
    EXPECT_EQ(panels[0], b);
    EXPECT_EQ(b->depth, 100);
    EXPECT_EQ(a->depth, 101);
}

TEST(EngineUtilsTest, HierarchyLookupsAndPaths) {
    testsupport::FrameDriver frames;
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B", a);
    auto* c = SceneObject::Create("C", b);
    auto* x1 = SceneObject::Create("X", b);
    auto* a2 = SceneObject::Create("A", c);  // same name as the start, deeper
    auto* x2 = SceneObject::Create("X", a);  // a later sibling of B
    std::string path;
    // The path is built in front of whatever the string already holds, joined with a slash, so a
    // caller who wants only the hierarchy must pass an empty string.
    EngineUtils::GetPathInHierarchy(&c->transform(), path);
    EXPECT_EQ(path, "A/B/C");
    path = "x";
    EngineUtils::GetPathInHierarchy(&c->transform(), path);
    EXPECT_EQ(path, "A/B/C/x");
    // Depth first: B's subtree before B's later sibling; the start never counts.
    EXPECT_EQ(EngineUtils::FindChild(&a->transform(), "X"), &x1->transform());
    EXPECT_EQ(EngineUtils::FindChild(&a->transform(), "A"), &a2->transform());
    EXPECT_EQ(EngineUtils::FindChild(&c->transform(), "C"), nullptr);
    (void)x2;

    // The starting object changes as well as everything below it, at any depth, while its parent
    // keeps its layer.
    EngineUtils::changeAllDescendant(&b->transform(), 5);
    EXPECT_EQ(a->layer(), 0);
    EXPECT_EQ(b->layer(), 5);
    EXPECT_EQ(a2->layer(), 5);

    EngineUtils::ClearChildren(b);
    // Removal is deferred, so code that counts or adds children right after the call still finds
    // the old ones.
    EXPECT_EQ(b->childCount(), 2);  // at the end of the frame
    frames.Step();
    EXPECT_EQ(b->childCount(), 0);
}

TEST(EngineUtilsTest, MaterialsMeshesAndParticles) {
    testsupport::FrameDriver frames;
    auto* go = SceneObject::Create("Fish");
    auto* body = go->AddComponent<engine::MeshRenderer>();
    auto tinted = std::make_shared<engine::Material>();
    tinted->SetColor("_Color", engine::Color::white);
    body->SetSharedMaterial(tinted);
    auto* plain = SceneObject::Create("Plain", go)->AddComponent<engine::MeshRenderer>();
    plain->SetSharedMaterial(std::make_shared<engine::Material>());
    // Materials without the named property are skipped; the call must not add the property to
    // them.
    EngineUtils::ChangeMaterialColor(go, engine::Color::red, "_Color");
    EXPECT_EQ(body->material()->GetColor("_Color"), engine::Color::red);
    EXPECT_FALSE(plain->material()->HasProperty("_Color"));

    // Skinned renderers take the material when there are any.
    auto* skin = SceneObject::Create("Skin", go)->AddComponent<engine::SkinnedMeshRenderer>();
    auto swap = std::make_shared<engine::Material>();
    EngineUtils::ChangeMeshRender(go, swap);
    // Pointers are compared, so the renderer must hold the very material passed in and not a copy.
    // The plain mesh renderer is left alone because a skinned one exists.
    EXPECT_EQ(skin->sharedMaterial(), swap.get());
    EXPECT_NE(body->sharedMaterial(), swap.get());

    auto* ps = SceneObject::Create("Bubbles", go)->AddComponent<engine::ParticleSystem>();
    ps->startSize = 2;
    ps->startSpeed = 3;
    ps->startLifetime = 4;
    // The last argument decides whether the lifetime is scaled too. Size and speed go from 2 and 3
    // to 1 and 1.5 while the lifetime stays 4; the second call, with true, doubles it to 8.
    EngineUtils::ScaleParticleInChildren(go, 0.5f, false);
    EXPECT_FLOAT_EQ(ps->startSize, 1);
    EXPECT_FLOAT_EQ(ps->startSpeed, 1.5f);
    EXPECT_FLOAT_EQ(ps->startLifetime, 4);
    EngineUtils::ScaleParticleInChildren(go, 2, true);
    EXPECT_FLOAT_EQ(ps->startLifetime, 8);

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetNormals({Vector3(0, 0, 1), Vector3(1, 0, 0)});
    mesh->SetTriangles({0, 1, 2, 3, 4, 5});
    auto* filter = go->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = mesh;
    EngineUtils::ReversalModelNormal(go);
    EXPECT_EQ(filter->mesh()->normals()[0], Vector3(0, 0, -1));
    // Negating the normals corrects the lighting, but the visible side of a face follows from its
    // vertex order, so each triple is reversed as well: 0, 1, 2 becomes 2, 1, 0.
    EXPECT_EQ(filter->mesh()->triangles(), (std::vector<int>{2, 1, 0, 5, 4, 3}));
}

TEST(EngineUtilsTest, UiColourAndDevice) {
    testsupport::FrameDriver frames;
    auto* root = SceneObject::Create("Root");
    auto* off = SceneObject::Create("Off", root);
    off->SetActive(false);
    auto* label = off->AddComponent<engine::UILabel>();
    auto* sprite = root->AddComponent<engine::UISprite>();
    // The label's object is inactive, so this shows that the walk includes hidden objects. A null
    // root is accepted and does nothing.
    EngineUtils::SetUiColor(root, engine::Color::green);
    EXPECT_EQ(label->color, engine::Color::green);
    EXPECT_EQ(sprite->color, engine::Color::green);
    EngineUtils::SetUiColor(nullptr, engine::Color::green);

    engine::Application::SetSystemMemorySize(2048);
    // The limit is inclusive: 2048 still counts as a low device and 2049 does not.
    EXPECT_TRUE(EngineUtils::IsLowDevice());
    engine::Application::SetSystemMemorySize(2049);
    EXPECT_FALSE(EngineUtils::IsLowDevice());

    testsupport::LogCapture log;
    engine::Application::SetOperatingSystem("Android OS 9");
    engine::Application::SetProcessorType("ARMv7");
    engine::Application::SetProcessorCount(4);
    engine::Application::SetGraphicsDeviceName("Mali");
    engine::Application::SetGraphicsDeviceVendor("ARM");
    engine::Application::SetGraphicsMemorySize(512);
    engine::Application::SetGraphicsDeviceVersion("OpenGL ES 3.0");
    EngineUtils::PrintSystemInfo();
    // The first memory size, 2049, is left over from the device check above, so changing that
    // value changes this expected line.
    EXPECT_TRUE(
        log.Contains("Android OS 9 ARMv7 4 memorySize:2049 Graphics: Mali vendor: ARM memorySize: 512 "
                     "OpenGL ES 3.0"));
    engine::Application::Reset();
}

TEST(EngineUtilsTest, CurveInterpPadsClosedLoopsAndPassesThroughPoints) {
    std::vector<Vector3> open{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    auto padded = EngineUtils::AddPointsForCurveInterp(open);
    ASSERT_EQ(padded.size(), 5u);
    // An open curve gets one extra point at each end, mirrored through the end point: 2 * (0,0,0)
    // - (1,0,0) is (-1,0,0), and 2 * (2,1,0) - (1,0,0) is (3,2,0).
    EXPECT_EQ(padded[0], Vector3(-1, 0, 0));
    EXPECT_EQ(padded[4], Vector3(3, 2, 0));
    EXPECT_EQ(EngineUtils::Interp(padded, 0), open[0]);
    // Three real points make two segments, so 0.5 falls exactly on the middle one. The added
    // points only shape the ends and are not reached, even for a parameter below zero.
    EXPECT_EQ(EngineUtils::Interp(padded, 0.5f), open[1]);
    EXPECT_EQ(EngineUtils::Interp(padded, 1), open[2]);
    EXPECT_EQ(EngineUtils::Interp(padded, -3), open[0]);  // held at the start

    std::vector<Vector3> loop{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    auto closed = EngineUtils::AddPointsForCurveInterp(loop);
    // The first and last points are equal, which marks a closed loop. The padding then comes from
    // the neighbours across the seam, the last but one in front and the second at the back, so the
    // curve runs smoothly through the join.
    EXPECT_EQ(closed.front(), loop[2]);
    EXPECT_EQ(closed.back(), loop[1]);
    // One point has no neighbour to extend from, so the result is empty, and callers should check
    // for that before interpolating.
    EXPECT_TRUE(EngineUtils::AddPointsForCurveInterp({Vector3::zero}).empty());
}

}  // namespace
