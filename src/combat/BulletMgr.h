#pragma once

#include <cstdint>
#include <map>

namespace client {

// The registry of flying bullets, per chair.
class BulletMgr {
public:
    static BulletMgr& instance();

    // The number of that chair's bullets still in flight; 0 for none.
    std::int32_t GetFlyingBulletCnt(std::int32_t chair) const;
    void Clear() { flying_.clear(); }

private:
    std::map<std::int32_t, std::int32_t> flying_;
};

}  // namespace client
