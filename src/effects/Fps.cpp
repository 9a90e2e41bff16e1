/*
 * Samples the frame rate and memory use about once a second, draws them as an overlay, and lowers
 * shader detail when the game stays slow. Init creates the carrying object; from then on Update
 * takes the samples and OnGUI paints the latest ones. The show flags and the sampled rate are
 * static, so scripts can reach them without the object.
 */
#include "effects/Fps.h"

#include <cmath>

#include "effects/ShaderCtrler.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/DeviceFacts.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

bool Fps::s_showFps = true;
bool Fps::s_showMem = true;
std::int32_t Fps::s_fps = 0;

namespace {
engine::Ref<Fps> s_instance;
}  // namespace

// The flags go off on each call, even when the object already exists and nothing new is created.
void Fps::Init() {
    s_showFps = false;
    s_showMem = false;
    if (s_instance) return;
    auto* go = engine::SceneObject::Create(kObjectName);
    s_instance = engine::Ref<Fps>(go->AddComponent<Fps>());
}

Fps* Fps::instance() {
    return s_instance.Get();
}

// The painter is keyed by `this` and its lambda captures `this`, so OnDisable has to remove it
// under the same key.
void Fps::OnEnable() {
    engine::Gui::AddPainter(this, [this] { OnGUI(); });
}

void Fps::OnDisable() {
    engine::Gui::RemovePainter(this);
}

void Fps::Start() {
    fpsStyle_ = engine::MakeOverlayLabelStyle();
    memStyle_ = engine::MakeOverlayLabelStyle();
    s_fps = 0;
    lastSample_ = 0;
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    totalMemMb_ = engine::Application::systemMemorySize();
}

void Fps::Update() {
    double now = engine::Time::realtimeSinceStartupAsDouble();
    float dt = engine::Time::deltaTime();
    if (now - lastSample_ >= 1.0) {
        // The smoothed frame time, so one slow frame does not read as a slow
        // second. The tiny tolerance keeps 1/0.05f from reading as 19.
        float smooth = engine::Time::smoothDeltaTime();
        // A smoothed time of zero would divide by zero; the previous sample is kept instead.
        if (smooth > 0) s_fps = static_cast<std::int32_t>(std::floor(1.0 / smooth + 1e-4));
        lastSample_ = now;
    }
    // Rates from 15 to 24 leave the count as it is, and faster ones pay it back: 40 s at 10 fps
    // followed by 10 s at 30 fps leaves 30.
    if (s_fps < 15)
        slowSeconds_ += dt;
    else if (s_fps > 24)
        slowSeconds_ -= dt;
    CheckLowFrameRate();

    // Starts at 0, so the first frame takes a reading. With 4096 MB in total and 1024 available,
    // the text becomes "3072MB".
    memCountdown_ -= dt;
    if (memCountdown_ <= 0) {
        memCountdown_ = 1.0f;
        if (s_showMem) {
            std::int64_t availMb = DeviceFacts::AvailableMemory() / 1048576;
            usedMemMb_ = totalMemMb_ - availMb;
            memText_ = std::to_string(usedMemMb_) + "MB";
            GameLogger::Log("memory used: " + memText_ + ", left: " + std::to_string(availMb) + "MB");
        }
    }
}

void Fps::CheckLowFrameRate() {
    if (switchedToLow_ || slowSeconds_ < kSlowSecondsLimit) return;
    // Set before the detail level is looked at, so a game already at the lowest level gets no
    // notice and is not checked again.
    switchedToLow_ = true;
    if (engine::Shader::globalMaximumLOD() <= ShaderCtrler::MIN_SHADER_LOD) return;
    ShaderCtrler::SetLowLod();
    // The controller keeps its own level; the engine's limit follows it.
    engine::Shader::SetGlobalMaximumLOD(ShaderCtrler::MIN_SHADER_LOD);
    auto result = LuaCallHelper::CallLuaFunction(
        "NoticeTipsDlg.Create",
        {engine::Value(GlobalObjs::s_gamePanel.Get()), engine::Value(I18NS::GetStr(952)), engine::Value(),
         engine::Value(I18NS::GetStr(4)), engine::Value(), engine::Value(std::string())});
    if (!result || result->empty()) return;
    if (auto* tip = result->front().As<engine::SceneObject>()) {
        engine::Ref<engine::SceneObject> ref(tip);
        DelayCallMgr::Call(
            [ref] {
                // The notice may have been closed within the five seconds; the reference is then
                // empty and nothing is destroyed.
                if (auto* go = ref.Get()) engine::Destroy(go);
            },
            5.0f);
    }
}

// Green from 22 fps up, red below 15, yellow between. The memory line also depends on s_showFps,
// since the early return skips both labels.
void Fps::OnGUI() {
    if (!s_showFps) return;
    if (s_fps >= 22)
        fpsStyle_.textColor = engine::Color::green;
    else if (s_fps < 15)
        fpsStyle_.textColor = engine::Color::red;
    else
        fpsStyle_.textColor = engine::Color::yellow;
    engine::Gui::Label("FPS:" + std::to_string(s_fps), fpsStyle_);
    if (s_showMem) engine::Gui::Label("used:" + memText_, memStyle_);
}

}  // namespace client
