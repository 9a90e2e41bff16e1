#pragma once

// Fish circles in the hit detector whose nodes drift on small loops around
// their places, for the benchmarks that hit or catch fish.
#include <cmath>

#include "combat/hit/ColliderManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

class Swim : public engine::Behaviour {
public:
    engine::Vector3 centre;
    float phase = 0;
    // Off: every fish stands still (to measure the frame without them).
    static inline bool on = true;

protected:
    void Update() override {
        if (!on) return;
        phase += engine::Time::deltaTime();
        transform().SetPosition(centre +
                                engine::Vector3(std::cos(phase) * 0.3f, std::sin(phase * 1.3f) * 0.2f, 0));
    }
};

// `count` fish in rows of 30 across the camera's view at depth 10.
inline void AddSwimmingFish(engine::Camera* cam, client::ColliderManager* hits, int count) {
    for (int i = 0; i < count; ++i) {
        auto* go = engine::SceneObject::Create("fish");
        auto* swim = go->AddComponent<Swim>();
        swim->centre = cam->ViewportToWorldPoint(
            {0.03f + 0.0323f * static_cast<float>(i % 30), 0.05f + 0.1f * static_cast<float>(i / 30), 10});
        swim->phase = static_cast<float>(i);
        hits->AddFish(&go->transform(), 0.2f);
    }
}
