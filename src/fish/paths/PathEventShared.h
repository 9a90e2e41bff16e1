#pragma once

#include <vector>

#include "engine/bt/SharedVariable.h"
#include "engine/core/Value.h"
#include "fish/paths/PathEventData.h"
#include "fish/paths/PathEventName.h"

namespace client {

// The shared variables through which behaviour-tree tasks hold path event
// values: the name of an event to send, a list of values, and an event.
using SharedPathEventName = engine::SharedValue<PathEventName>;
using SharedList = engine::SharedValue<std::vector<engine::Value>>;
using SharedPathEventData = engine::SharedValue<PathEventPtr>;

}  // namespace client
