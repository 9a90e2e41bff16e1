/*
 * Lights up a cannon model for a moment whenever its chair fires. Awake finds the model's material
 * and starts listening for the bullet event, a matching event starts the flash and its countdown,
 * and Update ends it.
 */
#include "combat/fire/WeaponFireLight.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

WeaponFireLight* WeaponFireLight::AddWeaponFireLight(engine::SceneObject* model, std::int32_t chair) {
    if (!model) return nullptr;
    auto* light = model->AddComponent<WeaponFireLight>();
    if (!light) return nullptr;
    // Until this line the chair is -1, as Awake knows nothing of the chair.
    light->chairId = chair;
    if (light->material_) light->material_->SetColor("_Color", engine::Color(1, 1, 1, 1));
    return light;
}

void WeaponFireLight::Awake() {
    engine::Renderer* renderer = sceneObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!renderer) renderer = sceneObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    material_ = renderer ? renderer->material() : nullptr;
    EventDispatcher::instance().Regist(std::string(GameEventNames::REQ_MAKE_BULLET),
                                       MyEventHandler::Bind(this, &WeaponFireLight::OnMakeBullet));
}

void WeaponFireLight::OnDestroy() {
    EventDispatcher::instance().UnRegist(std::string(GameEventNames::REQ_MAKE_BULLET),
                                         MyEventHandler::Bind(this, &WeaponFireLight::OnMakeBullet));
}

// The chair is the fourth argument, so shorter lists are ignored. A shot during a flash restarts
// the countdown: a second one at 0.10 s keeps the light on until 0.26 s.
void WeaponFireLight::OnMakeBullet(const engine::ValueList& args) {
    if (!material_ || args.size() < 4 || args[3].AsInt() != chairId) return;
    material_->SetFloat("_AniChange", kFlashValue);
    timer_ = kFlashSeconds;
}

void WeaponFireLight::Update() {
    if (timer_ <= 0) return;
    timer_ -= engine::Time::deltaTime();
    // Written just once, on the frame the countdown runs out; idle frames return above.
    if (timer_ <= 0 && material_) material_->SetFloat("_AniChange", 0);
}

}  // namespace client
