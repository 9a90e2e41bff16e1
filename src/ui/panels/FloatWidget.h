#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace client {

// A floating button the player drags around the screen: pressing its button
// grabs it, it follows the pointer, and on release it is pushed back inside
// the screen by BORDER pixels. Template type name "FloatWidget" (field "btn",
// the dragged button; the own object when not given).
class FloatWidget : public engine::Behaviour {
public:
    static void RegisterType();

    std::int32_t BORDER = 10;
    engine::Ref<engine::SceneObject> btn;

    // Press and release at a screen point (pixels, origin bottom left).
    void OnPress(const engine::Vector2& screen);
    void OnRelease();

    bool dragging() const { return dragging_; }
    float timeSinceRelease() const { return sinceRelease_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool dragging_ = false;
    engine::Vector3 grabOffset_;
    float sinceRelease_ = 0;
};

}  // namespace client
