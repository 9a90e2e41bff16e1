#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "combat/fire/TwistLaserPoints.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace client {

// A laser beam the scripts drive: a straight line from a start in the
// cannon's direction, or a bent line through moving light points once
// InitPointRoot is called; it thins over time and fades out through its
// material's tint, then calls the scripts back with its object.
class LineRendererCtr : public engine::Behaviour {
public:
    using Callback = std::function<void(engine::SceneObject*)>;
    static constexpr float GENERATE_POINT_CD = TwistLaserPoints::GENERATE_POINT_CD;
    static constexpr float POINT_SPEED = TwistLaserPoints::POINT_SPEED;
    static constexpr float kPi = 3.1415927f;

    LineRendererCtr() = default;
    // A copy takes the settings; its line and material come from its own object.
    LineRendererCtr(const LineRendererCtr& o)
        : engine::Behaviour(o), scaleRange(o.scaleRange), fireGunRot(o.fireGunRot), isTop(o.isTop) {}

    engine::Ref<engine::LineRenderer> lineRenderer;
    std::shared_ptr<engine::Material> changeMaterial;
    float scaleRange = 0;
    std::int32_t fireGunRot = 0;
    bool isTop = false;
    bool m_isTwist = false;

    // Two points: the position and 100 units on in the cannon's direction.
    void SetStartPos(const engine::Vector3& position);
    // Twisting from now on, the points starting at the position.
    void InitPointRoot(const engine::Vector3& position);
    const std::vector<engine::Vector3>& GetPointsPos() { return points_.Positions(); }
    // From the alpha down by 0.05 a frame on "_TintColor", then the callback
    // with the beam's object; at once without a material.
    void FadeOut(float alpha, Callback callback);
    void TestLarse() { SetStartPos(engine::Vector3::zero); }
    void TestFadeOut() { FadeOut(0.5f, nullptr); }
    void TestTwistLarse() {
        SetStartPos(engine::Vector3::zero);
        InitPointRoot(engine::Vector3::zero);
    }

    const TwistLaserPoints& points() const { return points_; }
    engine::Material* material() const;

    // Registers "LineRendererCtr" with "scaleRange", "fireGunRot" and "isTop".
    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine Fade(float alpha, Callback callback);

    Callback fadeCallback_;
    float fadeFrom_ = 0;
    TwistLaserPoints points_;
};

}  // namespace client
