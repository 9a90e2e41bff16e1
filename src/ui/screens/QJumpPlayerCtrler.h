#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/BoxCollider2D.h"

namespace engine {
class UIWidget;
}

namespace client {

enum class QJumpPlayerState : std::int32_t { Normal = 0, Jumping = 1, Dead = 2 };

// The piece of the jump game: holding the button charges a jump (it squashes
// and gains lift and reach), releasing jumps; it lands on a block it comes
// down on, and dies below DEAD_Y. The flight is stepped per frame.
class QJumpPlayerCtrler : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    float FACTOR_Y = 17;
    float FACTOR_X = 8;
    float GRAVITY = 8;
    float DEAD_Y = -250;
    engine::Ref<engine::SceneObject> m_dot;

    std::function<void()> jumpCb;
    std::function<void()> deadCb;
    std::function<void(engine::BoxCollider2D*)> jumpFinishCb;

    // Back to the start position, dropping straight down.
    void Restart();

    QJumpPlayerState state() const { return state_; }
    float flightTime() const { return flightTime_; }
    float stepX() const { return stepX_; }
    float lift() const { return lift_; }
    float squash() const { return squash_; }

    void OnTriggerEnter2D(engine::BoxCollider2D* other) override { Contact(other); }
    void OnTriggerStay2D(engine::BoxCollider2D* other) override { Contact(other); }

    static void RegisterType();

protected:
    void Awake() override;
    void Update() override;

private:
    void Contact(engine::BoxCollider2D* block);
    void SetSpriteHeight(float squash);

    QJumpPlayerState state_ = QJumpPlayerState::Jumping;
    engine::Vector3 startPos_;
    engine::UIWidget* sprite_ = nullptr;
    int spriteHeight_ = 0;
    float squash_ = 1;
    float flightTime_ = 0;
    float stepX_ = 0;
    float lift_ = 0;
};

}  // namespace client
