#pragma once

#include "engine/core/Transform.h"

namespace client::ZQSystem {

class ZQMonsterUnit;

// The base of a fish's material controller (hit flashes, fades). This base
// changes nothing.
class ZQMonsterMaterialCtrler {
public:
    virtual ~ZQMonsterMaterialCtrler() = default;

    virtual void Init(engine::Transform* root, ZQMonsterUnit* unit) { unit_ = unit; }
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void RegistEvent() {}
    virtual void UnregistEvent() {}
    virtual void Update() {}

protected:
    ZQMonsterUnit* unit_ = nullptr;
};

}  // namespace client::ZQSystem
