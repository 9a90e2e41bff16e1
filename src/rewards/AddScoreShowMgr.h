#pragma once

#include <cstdint>

#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace client {

// Score pop-ups where a fish died.
class AddScoreShowMgr {
public:
    static AddScoreShowMgr& instance();

    // Listens to "SELF_LEAVE_ROOM".
    void Init();
    // A score of 0 shows nothing.
    void ShowAddScore(const engine::Vector3& worldPos, std::int64_t score, bool isSelf, std::int32_t number);

private:
    void OnSelfLeaveRoom(const engine::ValueList& args);
    bool inited_ = false;
    std::int32_t depth_ = 0;
};

}  // namespace client
