#include "foundation/log/Gm.h"

#include "engine/core/SceneObject.h"

namespace client {

namespace {
engine::Ref<Gm> s_gm;
}

void Gm::Init() {
    if (s_gm) return;
    auto* go = engine::SceneObject::Create(kObjectName);
    s_gm = engine::Ref<Gm>(go->AddComponent<Gm>());
}

Gm* Gm::instance() {
    return s_gm.Get();
}

}  // namespace client
