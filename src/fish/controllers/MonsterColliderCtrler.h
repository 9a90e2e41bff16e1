#pragma once

#include "fish/controllers/ZQMonsterColliderCtrler.h"

namespace client {

// The collider controller of every fish on the table. It lists the fish's
// active sphere colliders; their circles reach hit detection once that is
// in place, until then nothing is registered.
class MonsterColliderCtrler : public ZQSystem::ZQMonsterColliderCtrler {};

}  // namespace client
