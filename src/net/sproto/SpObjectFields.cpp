/*
 * Gives generic code two ways into a message value: picking a table entry by name, and turning a
 * scalar into JSON by testing which variant alternative it holds.
 */
#include "net/sproto/SpObjectFields.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "foundation/Error.h"

namespace client {

SpObjectPtr FieldValueOf(const SpObject& value, const std::string& name) {
    // The kind is tested first, so Get runs only on a table.
    return value.Kind() == SpObjectKind::Table ? value.Get(name) : nullptr;
}

nlohmann::json PlainJsonOf(const SpObject& value) {
    const auto& raw = value.Value();
    if (auto* b = std::get_if<bool>(&raw)) return *b;
    if (auto* i = std::get_if<std::int32_t>(&raw)) return *i;
    if (auto* l = std::get_if<std::int64_t>(&raw)) return *l;
    if (auto* s = std::get_if<SpObject::String>(&raw)) return std::string(*s);
    if (auto* bytes = std::get_if<SpObject::Bytes>(&raw)) return std::string(bytes->begin(), bytes->end());
    throw Error("not a plain value");
}

}  // namespace client
