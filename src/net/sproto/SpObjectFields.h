#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "net/sproto/SpObject.h"

namespace client {

// What EngineUtils::FillFields reads of a message value (found by argument
// lookup, so the helpers below this layer need not know SpObject): a
// table's entry by name, none for other kinds or a missing entry; and a plain
// value (bool, number, text, bytes as text) as JSON, client::Error for a
// table, an array or null.
SpObjectPtr FieldValueOf(const SpObject& value, const std::string& name);
nlohmann::json PlainJsonOf(const SpObject& value);

}  // namespace client
