#pragma once

#include "engine/core/Behaviour.h"

namespace client {

// Sways a bullet's visual child sideways: local x = amplitude x
// |sin(elapsed / period x 2 pi)|, to the left when `left` is set, so that
// over one period the child swings out and back once. Enabling it puts the
// child back in place. Template type name "BulletCurve" with "amplitude",
// "period" and "left".
class BulletCurve : public engine::Behaviour {
public:
    float amplitude = 1;
    float period = 1;
    bool left = true;
    float elapsed() const { return elapsed_; }

    static void RegisterType();

protected:
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
};

// A bullet part that does nothing on its own. Template type name
// "BulletPowerCtrler".
class BulletPowerCtrler : public engine::Behaviour {
public:
    static void RegisterType();
};

}  // namespace client
