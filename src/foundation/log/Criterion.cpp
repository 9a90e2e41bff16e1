/*
 * Creates one scene object carrying the Criterion component and keeps a reference, which makes
 * Init do nothing while it is set.
 */
#include "foundation/log/Criterion.h"

#include "engine/core/SceneObject.h"

namespace client {

namespace {
engine::Ref<Criterion> s_instance;
}

void Criterion::Init() {
    if (s_instance) return;
    auto* go = engine::SceneObject::Create(kObjectName);
    s_instance = engine::Ref<Criterion>(go->AddComponent<Criterion>());
}

Criterion* Criterion::instance() {
    return s_instance.Get();
}

}  // namespace client
