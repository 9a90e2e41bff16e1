/*
 * Fans the group's calls out to its member fish: Awake caches one animation per member, and the
 * later calls walk that cache or the member nodes and skip empty slots.
 */
#include "fish/controllers/MultiFishComp.h"

#include "engine/assets/ComponentFields.h"
#include "foundation/log/GameLogger.h"

namespace client {

void MultiFishComp::Awake() {
    animations_.clear();
    for (size_t i = 0; i < fishs.size(); ++i) {
        engine::SceneObject* member = fishs[i].Get();
        if (!member) {
            GameLogger::LogError("fishs is null i = " + std::to_string(i) +
                                 (sceneObject() ? sceneObject()->name() : std::string()));
            // An empty slot keeps animations_ index for index with fishs, and keeps a missing
            // first member from being replaced by the second in GetState.
            animations_.emplace_back();
            continue;
        }
        auto found = member->GetComponentsInChildren<engine::Animation>(true);
        animations_.emplace_back(found.empty() ? nullptr : found.front());
    }
}

void MultiFishComp::OnEnable() {
    // Rotate adds up over time, so each enable puts the members back to no local rotation.
    for (const auto& f : fishs)
        if (engine::SceneObject* member = f.Get()) member->transform().SetLocalEulerAngles(engine::Vector3::zero);
}

void MultiFishComp::CrossFade(const std::string& clip, float fadeTime) {
    for (const auto& a : animations_)
        if (engine::Animation* anim = a.Get()) anim->CrossFade(clip, fadeTime);
}

engine::AnimationState* MultiFishComp::GetState(const std::string& clip) const {
    if (animations_.empty()) return nullptr;
    // The first member alone answers for the group's timing; there is no fallback to the second.
    engine::Animation* first = animations_.front().Get();
    return first ? first->GetState(clip) : nullptr;
}

void MultiFishComp::Rotate(const engine::Vector3& euler) {
    for (const auto& f : fishs)
        if (engine::SceneObject* member = f.Get()) member->transform().Rotate(euler);
}

void MultiFishComp::RegisterType() {
    // The string is the key read from the template, so it must stay "fishs".
    engine::ComponentRegistry::Register<MultiFishComp>(
        "MultiFishComp", [](engine::FieldList<MultiFishComp>& f) { f.Field("fishs", &MultiFishComp::fishs); });
}

}  // namespace client
