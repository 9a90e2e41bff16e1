/*
 * Reuses short-lived effects by name instead of building one for each showing. Spawn takes the
 * longest-parked effect or makes one, its ravo_AutoDestructPoolObj counts down, and Recycle parks
 * it again at the back of the queue. The object's name is the key, so it must not be renamed while
 * shown.
 */
#include "effects/scene/RavoEffPool.h"

#include "engine/assets/ComponentFields.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/config/SceneObjectExt.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/PackedRes.h"

namespace client {

void ravo_AutoDestructPoolObj::Awake() {
    counting = true;
    delaytime = kDelay;
}

// Spawn reactivates parked effects, so each showing gets the full 0.8 s again.
void ravo_AutoDestructPoolObj::OnEnable() {
    counting = true;
    delaytime = kDelay;
}

void ravo_AutoDestructPoolObj::Update() {
    if (!counting) return;
    if (delaytime > 0) {
        delaytime -= engine::Time::deltaTime();
        return;
    }
    // Cleared first, so one showing is recycled once. This runs on the update after the one that
    // used up the delay.
    counting = false;
    if (RavoEffPool* pool = LEP.Get()) pool->Recycle(sceneObject());
}

engine::SceneObject* RavoEffPool::Make(const std::string& name, const engine::Vector3& position) {
    auto tmpl = PackedRes::LoadTemplate(kFolder + name);
    if (!tmpl) return nullptr;
    engine::SceneObject* go = tmpl->Instantiate();
    if (engine::Camera* cam = GlobalObjs::s_mainCam.Get()) go->SetParent(cam->sceneObject(), true);
    // Set after parenting, so the change of parent cannot shift the effect from the requested
    // place.
    go->transform().SetPosition(position);
    // Parked under the name asked for.
    go->SetName(name);
    // Templates without a timer get one here; without it nothing would bring the effect back.
    SceneObjectExt::GetOrAddComponent<ravo_AutoDestructPoolObj>(go)->LEP = this;
    return go;
}

engine::SceneObject* RavoEffPool::Preload(const std::string& name, const engine::Vector3& position) {
    engine::SceneObject* go = Make(name, position);
    if (!go) return nullptr;
    go->SetActive(false);
    pooled_[name].emplace_back(go);
    return go;
}

engine::SceneObject* RavoEffPool::Spawn(const std::string& name, const engine::Vector3& position) {
    auto& list = pooled_[name];
    while (!list.empty()) {
        engine::SceneObject* go = list.front().Get();
        list.pop_front();
        // An effect destroyed while parked leaves an empty reference, which is dropped.
        if (!go) continue;
        // Moved before activation, so it never shows at its previous place.
        go->transform().SetPosition(position);
        go->GetComponent<ravo_AutoDestructPoolObj>()->LEP = this;
        go->SetActive(true);
        return go;
    }
    return Make(name, position);
}

void RavoEffPool::Recycle(engine::SceneObject* effect) {
    if (!effect) return;
    // The hook runs while the effect is still active.
    OnRecycle(effect);
    effect->SetActive(false);
    pooled_[effect->name()].emplace_back(effect);
}

size_t RavoEffPool::parkedCount(const std::string& name) const {
    // find, unlike operator[], adds no empty queue for an unknown name. Entries of destroyed
    // effects still count.
    auto it = pooled_.find(name);
    return it == pooled_.end() ? 0 : it->second.size();
}

void ravo_AutoDestructPoolObj::RegisterType() {
    engine::ComponentRegistry::Register<ravo_AutoDestructPoolObj>(
        "ravo_AutoDestructPoolObj", [](engine::FieldList<ravo_AutoDestructPoolObj>& f) {
            f.Field("delaytime", &ravo_AutoDestructPoolObj::delaytime);
        });
}

void RavoEffPool::RegisterType() {
    engine::ComponentRegistry::Register<RavoEffPool>("RavoEffPool");
}

}  // namespace client
