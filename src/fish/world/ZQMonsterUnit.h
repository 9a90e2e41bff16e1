#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/EventDispatcher.h"

namespace client::ZQSystem {

// The base of every fish on the table: binds one fish object to its
// configuration row and drives its controllers. Each unit owns a private
// event dispatcher, the bus of its controllers ("CHANGE_SPEED_FACTOR", ...).
class ZQMonsterUnit {
public:
    ZQMonsterUnit() = default;
    virtual ~ZQMonsterUnit() = default;
    ZQMonsterUnit(const ZQMonsterUnit&) = delete;
    ZQMonsterUnit& operator=(const ZQMonsterUnit&) = delete;

    std::int64_t guid = 0;
    std::int32_t id = 0;
    std::string bhvTreeFileName;

    // The fish object; adds a MonsterRunner that points back to this unit.
    void SetMonsterGo(engine::SceneObject* go);
    // Null once the object is gone.
    engine::SceneObject* gameObject() const { return go_.Get(); }

    EventDispatcher& dispatcher() { return dispatcher_; }

    // Once per frame, from the fish manager.
    virtual void Update() {}

private:
    engine::Ref<engine::SceneObject> go_;
    EventDispatcher dispatcher_;
};

}  // namespace client::ZQSystem
