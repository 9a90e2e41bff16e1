#pragma once

#include "fish/controllers/ZQMonsterMaterialCtrler.h"

namespace client {

// The material controller of every fish on the table; it shows no effects yet.
class MonsterEffectCtrler : public ZQSystem::ZQMonsterMaterialCtrler {};

}  // namespace client
