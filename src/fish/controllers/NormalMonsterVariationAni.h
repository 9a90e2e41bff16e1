#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "foundation/util/SimpleTween.h"

namespace client {

// The bouncy scale of a fish that turns into another kind: from `fromScale`
// to `toScale` over `duration`, eased by `aniCurve` (which dips below the
// start, overshoots the end and settles on it). It stays on the object once
// added and is enabled for each transfer; at the end it disables itself and
// calls onVariationAniEnd. Template type "NormalMonsterVariationAni".
class NormalMonsterVariationAni : public engine::Behaviour {
public:
    float duration = 1;
    engine::Vector3 fromScale = engine::Vector3::one;
    engine::Vector3 toScale = engine::Vector3::one;
    engine::AnimationCurve aniCurve = DefaultCurve();
    std::function<void()> onVariationAniEnd;

    // The object's component (added when missing), playing from its local
    // scale to `target` over `time`.
    static NormalMonsterVariationAni* Play(engine::SceneObject* go, const engine::Vector3& target, float time);
    // Stops where it is (disables the component).
    void Stop() { SetEnabled(false); }

    static engine::AnimationCurve DefaultCurve();
    static void RegisterType();

protected:
    void Awake() override { Build(); }
    void Update() override;

private:
    void Build();
    std::shared_ptr<SimpleTween::TweenLocalScale> tween_;
};

}  // namespace client
