#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "net/sproto/SpType.h"

namespace client {

class SpObject;
using SpObjectPtr = std::shared_ptr<SpObject>;
// Nodes in order; a decoded tree keeps its lists in its arena.
using SpObjectList = std::pmr::vector<SpObjectPtr>;

// A table with a fixed key array (shared, never changed) and one value slot
// per key. Decoded structures use it so that their fields keep tag order;
// unknown keys are ignored. The slots of a decoded table live in the tree's
// arena (SpArena); Get and TryGetValue hand out pointers that keep the tree
// alive, while the slots themselves (Values, begin, end) are valid as long as
// the tree is held.
class OrderedTable {
public:
    explicit OrderedTable(SpFieldNames keys);
    // Over keys the arena keeps (uncounted), with the slots in the arena.
    OrderedTable(const std::vector<std::string>* keptKeys, std::pmr::memory_resource* arena)
        : keys_(SpFieldNames(), keptKeys), values_(keptKeys ? keptKeys->size() : 0, arena) {}
    // A copy counts its keys and values on its own (on the heap).
    OrderedTable(const OrderedTable& other);
    OrderedTable& operator=(const OrderedTable& other);
    OrderedTable(OrderedTable&&) = default;
    OrderedTable& operator=(OrderedTable&&) = default;

    const std::vector<std::string>& Keys() const;
    const SpFieldNames& KeyArray() const { return keys_; }
    // The key array with a count of its own, also for a decoded table.
    SpFieldNames CountedKeys() const;
    SpObjectList& Values() { return values_; }
    const SpObjectList& Values() const { return values_; }

    int IndexOf(std::string_view key) const;
    SpObjectPtr Get(std::string_view key) const;
    void Set(std::string_view key, SpObjectPtr value);
    void Add(std::string_view key, SpObjectPtr value) { Set(key, std::move(value)); }
    bool ContainsKey(std::string_view key) const { return IndexOf(key) >= 0; }
    // The key stays; its value becomes absent.
    bool Remove(std::string_view key);
    bool TryGetValue(std::string_view key, SpObjectPtr& value) const;

    // Every value slot in key order (absent ones as null).
    SpObjectList::const_iterator begin() const { return values_.begin(); }
    SpObjectList::const_iterator end() const { return values_.end(); }

private:
    SpFieldNames keys_;
    SpObjectList values_;
};

}  // namespace client
