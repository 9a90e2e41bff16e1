/*
 * Init turns both overlay flags off on every call, even when the referenced component exists and
 * no new scene object is created.
 */
#include "foundation/log/Fps.h"

#include "engine/core/SceneObject.h"

namespace client {

bool Fps::s_showFps = true;
bool Fps::s_showMem = true;
std::int32_t Fps::s_fps = 0;

namespace {
engine::Ref<Fps> s_instance;
}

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

}  // namespace client
