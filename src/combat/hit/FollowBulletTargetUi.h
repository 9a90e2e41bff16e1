#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderer.h"

namespace client {

namespace ZQSystem {
class ZQMonsterUnit;
}

// The marker of the fish the local player's bullets home in on: a marker
// (resource 74) that glides onto the fish's aim node and a line (resource
// 307) from the player's gun to it, both in the game panel, following the
// fish each frame while it is on screen. Driven by events only. Main thread.
class FollowBulletTargetUi : public engine::Behaviour {
public:
    static constexpr std::int32_t kMarkerId = 74;
    static constexpr std::int32_t kLineId = 307;
    static constexpr float kGlideRate = 14;
    static constexpr float kTileLength = 25;

    // The one marker, on a new object "FollowTargetUi" at first use.
    static FollowBulletTargetUi* instance();
    // Listens to "SELF_LEAVE_ROOM", "UPDATE_FOLLOW_BULLET_TARGET",
    // "STOP_FOLLOW_BULLET_BUFF" and "MY_AVATAR_CHANGE" (once).
    void Init();
    // Destroys the marker and the line.
    void RemoveMarker();
    // Hides both, kept for the next show.
    void HideMarker();

    engine::SceneObject* marker() const { return marker_.Get(); }
    engine::SceneObject* line() const { return line_.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnShow(const engine::ValueList& args);
    void MarkerStep();
    void LineStep();

    engine::Ref<engine::SceneObject> marker_;
    engine::Ref<engine::Animation> markerAnim_;
    engine::Ref<engine::SceneObject> line_;
    engine::Ref<engine::LineRenderer> lineRenderer_;
    engine::Ref<engine::Object> target_;
    engine::Ref<engine::Transform> anchor_;
    // Looked up again whenever gone (a seat change, the room left).
    engine::Ref<engine::Transform> gun_;
    bool inited_ = false;
};

}  // namespace client
