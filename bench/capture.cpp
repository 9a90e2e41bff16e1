// The screen capture: a 1280 x 720 capture of every listed camera (crop and
// read-back included) over 300 fish and 50 widgets, and the frame's render
// pass without pixels for ten cameras. PNG encoding, done once at the end
// of a run and off the frame, is measured apart.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "effects/ScreenCapture.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {

using engine::Vector3;

// Rebuilds the same scene for each benchmark: the reset comes first so nothing from an earlier run
// is drawn or counted, and the closing step and capture setup run here, outside the timed loops.
void BuildScene() {
    engine::Player::Reset();
    engine::Screen::SetResolution(1280, 720);
    const char* names[] = {"AuxCam4", "AuxCam3", "AuxCam2",  "AuxCam1",
                           "AuxCam0", "MainCam", "UICamera", "HorseLampCamera"};
    for (int i = 0; i < 8; ++i) {
        auto* go = engine::SceneObject::Create(names[i]);
        go->transform().SetPosition(Vector3(0, 0, -20));
        auto* cam = go->AddComponent<engine::Camera>();
        cam->depth = static_cast<float>(i);
        // A mask holds one bit per layer: UICamera gets 1 << 8 = 256, layer 8 alone, MainCam gets
        // bit 0, and the other six get 0, so they run a pass but select no layer.
        cam->cullingMask = std::string(names[i]) == "UICamera" ? 1 << 8 : (std::string(names[i]) == "MainCam" ? 1 : 0);
        // Index 5 is MainCam, which keeps the default clear; the others clear depth only, leaving
        // the colour already drawn beneath them.
        if (i != 5) cam->clearFlags = engine::CameraClearFlags::Depth;
    }
    // With the eight named cameras these make ten.
    for (int i = 0; i < 2; ++i) engine::SceneObject::Create("Extra" + std::to_string(i))->AddComponent<engine::Camera>();
    auto material = std::make_shared<engine::Material>();
    material->SetColor("_Color", engine::Color(1, 0.5f, 0, 0.8f));
    material->SetRenderQueue(3000);
    for (int i = 0; i < 300; ++i) {
        auto* fish = engine::SceneObject::Create("fish" + std::to_string(i));
        // Twenty columns by fifteen rows: fish 299 gives 299 % 20 = 19 and 299 / 20 = 14, so it
        // sits at (9, 7).
        fish->transform().SetPosition(Vector3(static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 7, 0));
        fish->transform().SetLocalScale(Vector3(1.5f, 0.9f, 1));
        fish->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    auto* root = engine::SceneObject::Create("UI Root");
    // Must match UICamera's mask bit; each widget below sets the layer for itself too.
    root->SetLayer(8);
    root->AddComponent<engine::UIRoot>();
    for (int i = 0; i < 50; ++i) {
        auto* w = engine::SceneObject::Create("w" + std::to_string(i), root);
        w->SetLayer(8);
        // Ten columns by five rows, 120 apart, so x runs from -600 to 480 and y from -300 to 180.
        w->transform().SetLocalPosition(Vector3(static_cast<float>(i % 10) * 120 - 600, static_cast<float>(i / 10) * 120 - 300, 0));
        auto* s = w->AddComponent<engine::UISprite>();
        s->SetDimensions(80, 50);
        s->color = engine::Color(1, 1, 1, 0.7f);
    }
    engine::Player::Step(0.02f);
    client::ScreenCapture::Init();
}

void BM_Capture1280x720(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) {
        auto picture = client::ScreenCapture::StartScreenCapture();
        benchmark::DoNotOptimize(picture);
    }
    engine::Player::Reset();
}
BENCHMARK(BM_Capture1280x720)->Unit(benchmark::kMillisecond);

// Calls the render pass directly instead of stepping the player, which keeps the rest of the frame
// out of the timing.
void BM_RenderPassWithoutPixels(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) engine::RenderPass::Run();
    // Read before the reset, while the scene's cameras still exist.
    state.counters["cameras"] = static_cast<double>(engine::Camera::allCameras().size());
    engine::Player::Reset();
}
BENCHMARK(BM_RenderPassWithoutPixels)->Unit(benchmark::kMicrosecond);

// One picture is captured before the loop and encoded again each time, so capture cost stays out.
void BM_EncodeCapturePng(benchmark::State& state) {
    BuildScene();
    auto picture = client::ScreenCapture::StartScreenCapture();
    for (auto _ : state) benchmark::DoNotOptimize(picture->EncodeToPNG());
    engine::Player::Reset();
}
// The fixed count replaces the library's own choice of iterations, keeping this slow case short.
BENCHMARK(BM_EncodeCapturePng)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
