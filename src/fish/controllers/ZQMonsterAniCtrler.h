#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace client {

class MovementPause;

namespace ZQSystem {

class ZQMonsterUnit;

// The base of a fish's animation controller: it knows the fish's unit and
// the switch that pauses the fish's movement. This base plays nothing.
class ZQMonsterAniCtrler {
public:
    virtual ~ZQMonsterAniCtrler() = default;

    void SetMoveSwitch(MovementPause* moveSwitch) { moveSwitch_ = moveSwitch; }
    MovementPause* moveSwitch() const { return moveSwitch_; }

    virtual void Init(engine::Transform* root, ZQMonsterUnit* unit);
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void RegistEvent() {}
    virtual void UnregistEvent() {}
    virtual void Update() {}

protected:
    ZQMonsterUnit* unit_ = nullptr;
    engine::Ref<engine::Transform> root_;
    MovementPause* moveSwitch_ = nullptr;
};

}  // namespace ZQSystem
}  // namespace client
