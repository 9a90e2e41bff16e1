/*
 * Moves the piece through a cycle of charging, flying and landing. Update charges the jump while
 * the pointer is held in Normal, launches on release, and steps the flight in Jumping until the
 * piece falls below DEAD_Y. Contact, fed by the trigger events, ends a flight over a block and
 * returns the piece to Normal. Dead is left only through Restart. The callbacks tell the game's
 * owner about take-off, landing and death, and each may be unset.
 */
#include "ui/screens/QJumpPlayerCtrler.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/UIWidget.h"
#include "ui/screens/QJumpBlockCtrler.h"

namespace client {

namespace {
// A first touch counts as held in every phase but Ended.
bool Held() {
    return engine::Input::GetMouseButton(0) ||
           (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase != engine::TouchPhase::Ended);
}
}  // namespace

// Records the start position and full sprite height that Restart and SetSpriteHeight rely on, so
// it must run before them.
void QJumpPlayerCtrler::Awake() {
    startPos_ = transform().localPosition();
    sprite_ = sceneObject()->GetComponent<engine::UIWidget>();
    spriteHeight_ = sprite_ ? sprite_->height : 0;
}

void QJumpPlayerCtrler::SetSpriteHeight(float squash) {
    if (sprite_) sprite_->height = static_cast<int>(squash * static_cast<float>(spriteHeight_));
}

// Enters Jumping with no lift or sideways step, so the piece drops straight down and needs a block
// below to reach Normal.
void QJumpPlayerCtrler::Restart() {
    squash_ = 1;
    SetSpriteHeight(1);
    stepX_ = 0;
    lift_ = 0;
    transform().SetLocalPosition(startPos_);
    state_ = QJumpPlayerState::Jumping;
    flightTime_ = 0;
}

void QJumpPlayerCtrler::Update() {
    const float dt = engine::Time::deltaTime();
    switch (state_) {
        case QJumpPlayerState::Dead:
            return;
        case QJumpPlayerState::Jumping: {
            // Grows by GRAVITY per second, so it is not plain seconds: with GRAVITY 8, half a
            // second gives 4. The piece climbs while its square is below lift_, so a lift of 9
            // peaks at the value 3.
            flightTime_ += GRAVITY * dt;
            engine::Vector3 p = transform().localPosition();
            p.x += stepX_;
            p.y += lift_ - flightTime_ * flightTime_;
            transform().SetLocalPosition(p);
            if (p.y < DEAD_Y) {
                // Set before the callback, so death is reported once and a Restart made inside the
                // callback is not overwritten.
                state_ = QJumpPlayerState::Dead;
                if (deadCb) deadCb();
            }
            return;
        }
        case QJumpPlayerState::Normal:
            if (Held()) {
                // Squash drops from 1 to about 0.4 in 0.6 seconds, which caps the lift near 10
                // with FACTOR_Y 17. The reach below has no such cap and grows for as long as the
                // hold lasts.
                if (squash_ > 0.4f) {
                    squash_ -= dt;
                    SetSpriteHeight(squash_);
                    lift_ += FACTOR_Y * dt;
                }
                if (auto* dot = m_dot.Get()) dot->SetActive(true);
                stepX_ += FACTOR_X * dt;
            }
            if (engine::Input::PointerReleased()) {
                if (auto* dot = m_dot.Get()) dot->SetActive(false);
                squash_ = 1;
                SetSpriteHeight(1);
                state_ = QJumpPlayerState::Jumping;
                // Restarts the fall term, so the new arc begins with the full charged lift.
                flightTime_ = 0;
                if (jumpCb) jumpCb();
            }
            return;
    }
}

void QJumpPlayerCtrler::Contact(engine::BoxCollider2D* block) {
    // Only a piece in the air lands: one standing on its block would
    // otherwise land again every frame and lose its charge.
    if (state_ != QJumpPlayerState::Jumping || flightTime_ <= 0.3f || !block) return;
    auto* ctrl = block->sceneObject()->GetComponent<QJumpBlockCtrler>();
    engine::UIWidget* spr = ctrl ? ctrl->blockSpr() : nullptr;
    // Something without a block sprite has width 0, which leaves no x at which the piece could
    // land.
    const float w = spr ? static_cast<float>(spr->width) : 0;
    // Both positions are local, so the comparison needs the piece and the blocks in the same
    // coordinate space.
    const float bx = block->transform().localPosition().x;
    engine::Vector3 p = transform().localPosition();
    if (p.x <= bx - w / 2) {
        stepX_ = 0;  // falls past the block's left side
        return;
    }
    // A block at x 200 and 100 wide accepts x strictly between 150 and 250. Past the right side
    // the piece keeps its sideways step and flies on.
    if (p.x >= bx + w / 2) return;
    state_ = QJumpPlayerState::Normal;
    // The next charge adds to this base: one second of holding with FACTOR_X 8 gives about 9 units
    // per frame.
    stepX_ = 1;
    squash_ = 1;
    SetSpriteHeight(1);
    lift_ = 0;
    // Sets a fixed standing height, however deep the last flight step went into the block.
    p.y = -50;
    transform().SetLocalPosition(p);
    // Comes last, so the callback sees the piece already at rest in its final position.
    if (jumpFinishCb) jumpFinishCb(block);
}

void QJumpPlayerCtrler::RegisterType() {
    engine::ComponentRegistry::Register<QJumpPlayerCtrler>(
        "QJumpPlayerCtrler", [](engine::FieldList<QJumpPlayerCtrler>& f) {
            f.Field("FACTOR_Y", &QJumpPlayerCtrler::FACTOR_Y)
                .Field("FACTOR_X", &QJumpPlayerCtrler::FACTOR_X)
                .Field("GRAVITY", &QJumpPlayerCtrler::GRAVITY)
                .Field("DEAD_Y", &QJumpPlayerCtrler::DEAD_Y)
                .Field("m_dot", &QJumpPlayerCtrler::m_dot);
        });
}

}  // namespace client
