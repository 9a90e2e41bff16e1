/*
 * Moves a material's main texture sideways by a fixed step per update. GetOrAdd returns a
 * component the object already has, so repeated calls do not stack up several scrollers.
 */
#include "effects/UVAnimationBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace client {

UVAnimationBehaviour* UVAnimationBehaviour::GetOrAdd(engine::SceneObject* object) {
    if (!object) return nullptr;
    if (auto* c = object->GetComponent<UVAnimationBehaviour>()) return c;
    return object->AddComponent<UVAnimationBehaviour>();
}

void UVAnimationBehaviour::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer && !renderer->sharedMaterials().empty()) material = renderer->sharedMaterials()[0];
}

void UVAnimationBehaviour::Update() {
    if (!material) return;
    // Checked before the offset is used, so a value of 1 or more, even one set from outside, is
    // not passed to the material.
    if (offset >= 1.0f) offset = 0.1f;
    material->SetTextureOffset("_MainTex", engine::Vector2(offset, 0));
    offset += 0.1f;
}

}  // namespace client
