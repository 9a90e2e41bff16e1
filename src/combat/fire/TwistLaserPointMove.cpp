/*
 * Advances a point by elapsed time, so 1.4 per second takes about 0.71 seconds, then retires it.
 */
#include "combat/fire/TwistLaserPointMove.h"

#include "engine/core/Time.h"

namespace client {

void TwistLaserPointMove::Update() {
    elapsed_ += engine::Time::deltaTime();
    progress_ = elapsed_ * pointSpeed;
    transform().SetPosition(engine::Vector3::Lerp(startPos, endPos, progress_));
    if (progress_ <= 1) return;
    // The first frame past the end only counts; the second retires the point.
    if (++framesPast_ < 2) return;
    Restart();
    engine::SceneObject* go = sceneObject();
    go->SetActive(false);
    if (onTwistLaserPointMoveEnd) onTwistLaserPointMoveEnd(go);
}

}  // namespace client
