/*
 * Converts victim lists to and from the generic value that events and scripts pass around, taking
 * either a native list or a script table on the way in.
 */
#include "fish/world/Victim.h"

#include <memory>

#include "engine/script/ScriptValue.h"

namespace client {

std::optional<std::vector<Victim>> Victim::ListFromValue(const engine::Value& value) {
    if (auto list = value.AsNative<std::vector<Victim>>()) return *list;
    auto table = value.AsNative<engine::ScriptValue>();
    if (!table || !table->IsTable()) return std::nullopt;
    std::vector<Victim> out;
    const int n = table->Length();
    // Script arrays start at 1, so a length of 3 reads entries 1, 2 and 3.
    for (int i = 1; i <= n; ++i)
        if (auto v = table->Get(i).AsNative<Victim>()) out.push_back(*v);
    return out;
}

engine::Value Victim::ListToValue(std::vector<Victim> list) {
    return engine::Value::Native(std::make_shared<std::vector<Victim>>(std::move(list)));
}

}  // namespace client
