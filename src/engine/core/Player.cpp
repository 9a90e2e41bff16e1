/*
 * Runs one frame of the active scene per Step and keeps the process-wide phase, pause and focus
 * flags. Step limits the frame time, feeds the shared clock, then takes the scene's component list
 * and its routine scheduler through the phases in a fixed order. Destroyed components are freed
 * only near the end of the frame, so their pointers stay readable while the phases walk the list.
 * The total times and the frame count move last, so during a frame they still hold its starting
 * values.
 */
#include "engine/core/Player.h"

#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/detail/Clock.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/SceneImpl.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/RenderPass.h"

namespace engine {

using detail::Callback;
using detail::Lifecycle;

namespace {
Player::Phase g_phase = Player::Phase::Idle;
bool g_paused = false;
bool g_focused = true;

// Restores the phase even when a step is left by an exception.
struct PhaseGuard {
    ~PhaseGuard() { g_phase = Player::Phase::Idle; }
};
}  // namespace

Player::Phase Player::phase() {
    return g_phase;
}
bool Player::isPaused() {
    return g_paused;
}
bool Player::isFocused() {
    return g_focused;
}

void Player::Step(float dt) {
    if (g_phase != Phase::Idle) return;  // no nested frames
    // Written as a negated test so that NaN, which fails the comparison, becomes 0 along with
    // negative values.
    if (!(dt >= 0)) dt = 0;
    // Made only after the nested-call check, so a refused inner Step leaves the outer frame's
    // phase as it is.
    PhaseGuard guard;
    auto& clock = detail::TheClock();
    Scene& scene = Scene::Active();
    auto& comps = scene.components_;

    const float realDt = dt;
    // Limiting dt also bounds how many fixed steps one long frame can run; realDt keeps the full
    // length for the real-time clock.
    if (dt > clock.maximumDeltaTime) dt = clock.maximumDeltaTime;
    // The first frame sets the average; later ones move it a fifth of the way, so 0.010 with a dt
    // of 0.020 becomes 0.012.
    clock.smoothDeltaTime =
        clock.frameCount == 0 ? dt : clock.smoothDeltaTime + (dt - clock.smoothDeltaTime) * 0.2f;
    clock.unscaledDeltaTime = dt;
    clock.frameDeltaTime = dt * clock.timeScale;
    clock.deltaTime = clock.frameDeltaTime;

    // Only components present when a phase begins take part in it; those
    // added meanwhile start next frame (or in this frame's start phase).
    auto each = [&](Callback cb, bool startedOnly) {
        size_t n = comps.size();
        for (size_t i = 0; i < n && i < comps.size(); ++i) {
            Component* c = comps[i];
            if (!Lifecycle::Live(c)) continue;
            if (startedOnly && !c->hasStarted()) continue;
            Lifecycle::Invoke(c, cb);
        }
    };

    g_phase = Phase::FixedUpdate;
    clock.fixedAccumulator += clock.frameDeltaTime;
    const double eps = 1e-7;
    // With a fixed step of 0.02, a scaled frame of 0.05 runs two steps and carries 0.01 over. The
    // eps counts a sum that rounding left just short, and the clamp after the loop removes the
    // tiny negative rest this can leave. A fixed step of 0 would never drain the accumulator,
    // hence the second test.
    while (clock.fixedAccumulator + eps >= clock.fixedDeltaTime && clock.fixedDeltaTime > 0) {
        clock.fixedAccumulator -= clock.fixedDeltaTime;
        clock.inFixedStep = true;
        clock.deltaTime = clock.fixedDeltaTime;
        each(Callback::FixedUpdate, true);
        clock.fixedTime += clock.fixedDeltaTime;
        clock.inFixedStep = false;
    }
    if (clock.fixedAccumulator < 0) clock.fixedAccumulator = 0;
    clock.deltaTime = clock.frameDeltaTime;

    g_phase = Phase::Start;
    // The size is read anew on each turn, so components added by a Start are started in this frame
    // too.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i];
        if (!Lifecycle::Live(c) || c->hasStarted()) continue;
        Lifecycle::StartNow(c);
    }

    g_phase = Phase::Queue;
    MainThreadQueue::Drain();

    g_phase = Phase::Update;
    each(Callback::Update, true);
    // The 2D boxes' contacts, once the updates have moved everything.
    BoxCollider2D::ContactPass();

    g_phase = Phase::Routines;
    scene.routines_->Run(detail::RoutineScheduler::Pass::AfterUpdate);

    g_phase = Phase::LateUpdate;
    each(Callback::LateUpdate, true);
    // The cameras render after every late update has placed them.
    RenderPass::Run();

    g_phase = Phase::EndOfFrame;
    scene.routines_->Run(detail::RoutineScheduler::Pass::EndOfFrame);

    g_phase = Phase::Destroy;
    // clock.time has not advanced yet, so the frame's end is computed here. Timed destroys go
    // first because they only join the pending list, which the next call works off; Collect then
    // frees what died.
    detail::SceneImpl::ProcessTimedDestroys(scene, clock.time + clock.frameDeltaTime);
    detail::SceneImpl::ProcessPendingDestroys(scene);
    detail::SceneImpl::Collect(scene);

    Input::EndFrame();
    clock.time += clock.frameDeltaTime;
    clock.unscaledTime += dt;
    clock.realtime += realDt;
    clock.frameCount += 1;
}

void Player::SetApplicationPause(bool paused) {
    // Recorded before the callbacks, so they already see the new state. Refs over a copied list
    // let a callback add or destroy components while the rest are still being told.
    g_paused = paused;
    auto comps = Scene::Active().components_;
    std::vector<Ref<Component>> refs(comps.begin(), comps.end());
    for (auto& r : refs)
        if (Component* c = r.Get(); c && Lifecycle::Live(c)) Lifecycle::InvokePause(c, paused);
}

void Player::SetApplicationFocus(bool focused) {
    g_focused = focused;
    auto comps = Scene::Active().components_;
    std::vector<Ref<Component>> refs(comps.begin(), comps.end());
    for (auto& r : refs)
        if (Component* c = r.Get(); c && Lifecycle::Live(c)) Lifecycle::InvokeFocus(c, focused);
}

void Player::Reset() {
    g_phase = Phase::Idle;
    // Dropping the old scene runs OnDestroy callbacks, so the queue is cleared after it to discard
    // what they may have posted.
    Scene::ResetActive();
    MainThreadQueue::Clear();
    Input::Reset();
    Time::Reset();
    RenderPass::Reset();
    g_paused = false;
    g_focused = true;
}

}  // namespace engine
