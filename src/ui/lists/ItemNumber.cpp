/*
 * Reads the entry number out of an item's name and logs a name that is not made of digits alone.
 */
#include "ui/lists/ItemNumber.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"

namespace client {

bool ItemNumber(const engine::SceneObject* item, const char* owner, std::int32_t& number) {
    const std::string& name = item->name();
    // Up to nine digits always fit in 32 bits.
    const bool decimal = !name.empty() && name.size() < 10 &&
                         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A sign, a space or a tenth digit also ends here, and number keeps its old value.
    if (!decimal) {
        GameLogger::LogError(std::string(owner) + ": item name \"" + name + "\" is not a number");
        return false;
    }
    // The check above keeps stoi from throwing; "007" gives 7.
    number = std::stoi(name);
    return true;
}

}  // namespace client
