#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/sproto/SpType.h"

namespace client {

class SpObject;
using SpObjectPtr = std::shared_ptr<SpObject>;

// A table with a fixed key array (shared, never changed) and one value slot
// per key. Decoded structures use it so that their fields keep tag order;
// unknown keys are ignored.
class OrderedTable {
public:
    explicit OrderedTable(SpFieldNames keys);

    const std::vector<std::string>& Keys() const;
    const SpFieldNames& KeyArray() const { return keys_; }
    std::vector<SpObjectPtr>& Values() { return values_; }
    const std::vector<SpObjectPtr>& Values() const { return values_; }

    int IndexOf(std::string_view key) const;
    SpObjectPtr Get(std::string_view key) const;
    void Set(std::string_view key, SpObjectPtr value);
    void Add(std::string_view key, SpObjectPtr value) { Set(key, std::move(value)); }
    bool ContainsKey(std::string_view key) const { return IndexOf(key) >= 0; }
    // The key stays; its value becomes absent.
    bool Remove(std::string_view key);
    bool TryGetValue(std::string_view key, SpObjectPtr& value) const;

    // Every value slot in key order (absent ones as null).
    std::vector<SpObjectPtr>::const_iterator begin() const { return values_.begin(); }
    std::vector<SpObjectPtr>::const_iterator end() const { return values_.end(); }

private:
    SpFieldNames keys_;
    std::vector<SpObjectPtr> values_;
};

}  // namespace client
