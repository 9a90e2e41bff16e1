#pragma once

#include <cstdint>

#include "engine/core/Value.h"

namespace client {

// Throws coins from dying fish towards the winner's seat.
class FlyCoinMgr {
public:
    static FlyCoinMgr& instance();

    // Listens to "SET_COIN_ICON_TRANS", "SET_JIANGQUAN_ICON_TRANS" and
    // "SELF_LEAVE_ROOM"; takes the fly-coin type and interval from the global
    // configuration.
    void Init();

    std::int32_t flyCoinType() const { return flyCoinType_; }
    float flyCoinInterval() const { return flyCoinInterval_; }
    bool coinAudioSwitch() const { return coinAudioSwitch_; }

private:
    void OnSetCoinIconTrans(const engine::ValueList& args);
    void OnSetJiangQuanIconTrans(const engine::ValueList& args);
    void OnSelfLeaveRoom(const engine::ValueList& args);

    bool inited_ = false;
    std::int32_t flyCoinType_ = 0;
    float flyCoinInterval_ = 0;
    bool coinAudioSwitch_ = true;
};

}  // namespace client
