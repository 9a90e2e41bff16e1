#include "fish/controllers/ZQMonsterAniCtrler.h"

namespace client::ZQSystem {

void ZQMonsterAniCtrler::Init(engine::Transform* root, ZQMonsterUnit* unit) {
    root_ = root;
    unit_ = unit;
}

}  // namespace client::ZQSystem
