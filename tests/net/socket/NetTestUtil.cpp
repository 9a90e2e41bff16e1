/*
 * Records each reported socket state with its parameter text, empty for nil, and frame.
 */
#include "NetTestUtil.h"

#include "engine/core/Time.h"

namespace nettest {

void StateRecorder::OnNetStateChanged(client::NetState state, const engine::Value& param) {
    entries.push_back({state, param.IsNil() ? std::string() : param.ToString(), engine::Time::frameCount()});
}

}  // namespace nettest
