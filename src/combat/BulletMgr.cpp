#include "combat/BulletMgr.h"

namespace client {

BulletMgr& BulletMgr::instance() {
    static BulletMgr s;
    return s;
}

std::int32_t BulletMgr::GetFlyingBulletCnt(std::int32_t chair) const {
    auto it = flying_.find(chair);
    return it == flying_.end() ? 0 : it->second;
}

}  // namespace client
