#pragma once

#include "engine/core/Value.h"
#include "fish/controllers/ZQMonsterColliderCtrler.h"

namespace client {

// The collider controller of every fish on the table: its circles leave hit
// detection at once when the fish dies or is taken by a black hole.
class MonsterColliderCtrler : public ZQSystem::ZQMonsterColliderCtrler {
public:
    void RegistEvent() override;
    void UnregistEvent() override;

private:
    void OnLeavePlay(const engine::ValueList& args);
};

}  // namespace client
