/*
 * Swings a bullet's visual child out to one side and back, writing only its local x each frame;
 * enabling it restarts the swing from the centre.
 */
#include "combat/hit/BulletCurve.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace client {

void BulletCurve::OnEnable() {
    transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    elapsed_ = 0;
}

void BulletCurve::Update() {
    // Avoids dividing by zero below, as a weapon of speed 0 sets period 0.
    if (period == 0) period = 0.0001f;
    elapsed_ += engine::Time::deltaTime();
    engine::Vector3 p = transform().localPosition();
    // |sin| keeps the child on one side. With period 4 it is at full amplitude after 1 s and back
    // at 0 after 2 s.
    p.x = amplitude * std::fabs(std::sin(elapsed_ / period * 2 * 3.1415927f)) * (left ? -1.0f : 1.0f);
    transform().SetLocalPosition(p);
}

void BulletCurve::RegisterType() {
    engine::ComponentRegistry::Register<BulletCurve>("BulletCurve", [](engine::FieldList<BulletCurve>& f) {
        f.Field("amplitude", &BulletCurve::amplitude)
            .Field("period", &BulletCurve::period)
            .Field("left", &BulletCurve::left);
    });
}

void BulletPowerCtrler::RegisterType() {
    engine::ComponentRegistry::Register<BulletPowerCtrler>("BulletPowerCtrler");
}

}  // namespace client
