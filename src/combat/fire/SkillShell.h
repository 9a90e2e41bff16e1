#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace client {

// A skill's flying shell: it flies straight along the way it faces and has
// passed the aimed point once it faces away from it or lies beyond it.
struct SkillShell {
    engine::Ref<engine::SceneObject> node;
    engine::Vector3 velocity;
    engine::Vector3 d0;  // the first direction to the target

    void Launch(engine::SceneObject* shell, const engine::Vector3& target, float speed) {
        node = engine::Ref<engine::SceneObject>(shell);
        if (!shell) return;
        velocity = shell->transform().forward().normalized() * (1.5f * speed);
        d0 = (target - shell->transform().position()).normalized();
    }
    void Move(float dt) {
        if (engine::SceneObject* s = node.Get())
            s->transform().SetPosition(s->transform().position() + velocity * dt);
    }
    bool Passed(const engine::Vector3& target) const {
        engine::SceneObject* s = node.Get();
        if (!s) return false;
        const engine::Vector3 p = s->transform().position();
        return engine::Vector3::Dot(s->transform().forward(), d0) < 0 ||
               engine::Vector3::Dot((target - p).normalized(), d0) < 0;
    }
};

}  // namespace client
