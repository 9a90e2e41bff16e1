#pragma once

#include <cstdint>
#include <string>

namespace engine {
class SceneObject;
}

namespace client {

// The number a list item's name holds: loop lists name their items with
// the decimal text of the entry they stand for. False for any other name,
// logged as "<owner>: item name "<name>" is not a number".
bool ItemNumber(const engine::SceneObject* item, const char* owner, std::int32_t& number);

}  // namespace client
