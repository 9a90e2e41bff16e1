/*
 * Owns the GameCore and passes the engine's callbacks on to it. Awake builds the core, and Start
 * and the update callbacks use it unchecked, so Awake must have run before them.
 */
#include "startup/core/Runner.h"

#include "engine/assets/ComponentFields.h"
#include "startup/core/GameCore.h"
#include "startup/core/PreventMultipleExecution.h"

namespace client {

Runner::Runner() = default;
Runner::~Runner() = default;

void Runner::RegisterType() {
    engine::ComponentRegistry::Register<Runner>("Runner");
}

void Runner::Awake() {
    core_ = std::make_unique<GameCore>();
    core_->OnAwake();
}

void Runner::Start() {
    core_->OnStart();
}
void Runner::Update() {
    core_->OnUpdate();
}
void Runner::LateUpdate() {
    core_->OnLateUpdate();
}
void Runner::FixedUpdate() {
    core_->OnFixedUpdate();
}
void Runner::OnApplicationPause(bool paused) {
    // A pause or focus change that arrives before Awake finds no core and is dropped.
    if (core_) core_->OnApplicationPause(paused);
}
void Runner::OnApplicationFocus(bool focused) {
    if (core_) core_->OnApplicationFocus(focused);
}

}  // namespace client
