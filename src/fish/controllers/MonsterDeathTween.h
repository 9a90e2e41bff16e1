#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "foundation/util/SimpleTween.h"

namespace client {

class MultiFishComp;

// How a dying fish spins: not, about x, or about z.
enum class MultiFishRotate : std::int32_t { None = 0, RoteX = 1, RoteZ = 2 };

// The death move, swell, shrink and spin of a dying fish. Made at the first
// death of a pooled fish and reused (Reset) at the later ones; its owner
// calls Update once a frame while the fish is dying.
class MonsterDeathTween {
public:
    using EndCallback = std::function<void()>;

    // A new tween, started at once: a push of `moveDistance` along
    // `direction` over `moveTime` (when the distance is above 0), then, for
    // a dead scale above 0, a swell to 1.4 × `localScale` over 10/13 of
    // `deathTime` and a shrink to 0.3 × over 3/13 (1 s and 0.3 s for a death
    // time of 0 or less). Without any step it only waits `deathTime`.
    static std::unique_ptr<MonsterDeathTween> PlayAni(engine::SceneObject* fish, std::int32_t deadScale,
                                                      MultiFishRotate rotate, EndCallback onEnd,
                                                      const engine::Vector3& localScale, float deathTime,
                                                      const engine::Vector3& direction, float moveDistance,
                                                      float moveTime);
    // Starts again towards a new direction; without steps the end callback runs at once.
    void Reset(const engine::Vector3& direction);
    void Update();

    bool started() const { return started_; }
    bool done() const { return done_; }

private:
    void Init(engine::SceneObject* fish, std::int32_t deadScale, MultiFishRotate rotate, EndCallback onEnd,
              const engine::Vector3& localScale, float deathTime, const engine::Vector3& direction,
              float moveDistance, float moveTime);
    void End();

    EndCallback onEnd_;
    bool started_ = false;
    float deathTime_ = 0;
    MultiFishRotate rotate_ = MultiFishRotate::None;
    engine::Ref<engine::SceneObject> node_;
    engine::Ref<MultiFishComp> multi_;
    std::shared_ptr<SimpleTween::TweenSequence> sequence_;
    std::shared_ptr<SimpleTween::TweenWorldPosition> move_;
    engine::Vector3 direction_;
    float moveDistance_ = 0;
    std::int32_t deadScale_ = 0;
    float elapsed_ = 0;
    bool done_ = false;
};

}  // namespace client
