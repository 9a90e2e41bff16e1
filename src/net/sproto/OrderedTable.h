#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/sproto/SpArena.h"
#include "net/sproto/SpType.h"

namespace client {

class SpObject;
using SpObjectPtr = std::shared_ptr<SpObject>;
// Nodes in order; a decoded tree keeps its lists in its arena.
using SpObjectList = std::pmr::vector<SpObjectPtr>;

// The value slots of a table, one per key, fixed in number: in the tree's
// arena for a decoded table, on the heap otherwise. Absent values are null.
class SpSlots {
public:
    SpSlots() = default;
    // n empty slots on the heap.
    explicit SpSlots(size_t n);
    // n empty slots in the arena's memory.
    SpSlots(size_t n, SpArena* arena) : size_(n), arena_(arena) {
        if (n == 0) return;
        data_ = static_cast<SpObjectPtr*>(arena->Allocate(n * sizeof(SpObjectPtr), alignof(SpObjectPtr)));
        std::uninitialized_value_construct_n(data_, n);
    }
    SpSlots(SpSlots&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          arena_(std::exchange(other.arena_, nullptr)) {}
    SpSlots& operator=(SpSlots&& other) noexcept {
        SpSlots gone(std::move(*this));
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        arena_ = std::exchange(other.arena_, nullptr);
        return *this;
    }
    SpSlots(const SpSlots&) = delete;
    SpSlots& operator=(const SpSlots&) = delete;
    ~SpSlots();

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    SpObjectPtr& operator[](size_t i) { return data_[i]; }
    const SpObjectPtr& operator[](size_t i) const { return data_[i]; }
    SpObjectPtr* data() { return data_; }
    const SpObjectPtr* data() const { return data_; }
    SpObjectPtr* begin() { return data_; }
    SpObjectPtr* end() { return data_ + size_; }
    const SpObjectPtr* begin() const { return data_; }
    const SpObjectPtr* end() const { return data_ + size_; }
    // The arena the slots live in, null on the heap.
    SpArena* Arena() const { return arena_; }

private:
    SpObjectPtr* data_ = nullptr;
    size_t size_ = 0;
    SpArena* arena_ = nullptr;
};

// A table with a fixed key array (shared, never changed) and one value slot
// per key. Decoded structures use it so that their fields keep tag order;
// unknown keys are ignored. The slots of a decoded table live in the tree's
// arena (SpArena); Get and TryGetValue hand out pointers that keep the tree
// alive, while the slots themselves (Values, begin, end) are valid as long as
// the tree is held.
class OrderedTable {
public:
    explicit OrderedTable(SpFieldNames keys);
    // Over keys the arena keeps (uncounted), with that many slots in the
    // arena.
    OrderedTable(const std::vector<std::string>* keptKeys, size_t slots, SpArena* arena)
        : keys_(SpFieldNames(), keptKeys), values_(slots, arena) {}
    // A copy counts its keys and values on its own (on the heap).
    OrderedTable(const OrderedTable& other);
    OrderedTable& operator=(const OrderedTable& other);
    OrderedTable(OrderedTable&&) = default;
    OrderedTable& operator=(OrderedTable&&) = default;

    const std::vector<std::string>& Keys() const;
    const SpFieldNames& KeyArray() const { return keys_; }
    // The key array with a count of its own, also for a decoded table.
    SpFieldNames CountedKeys() const;
    SpSlots& Values() { return values_; }
    const SpSlots& Values() const { return values_; }

    int IndexOf(std::string_view key) const;
    SpObjectPtr Get(std::string_view key) const;
    void Set(std::string_view key, SpObjectPtr value);
    void Add(std::string_view key, SpObjectPtr value) { Set(key, std::move(value)); }
    bool ContainsKey(std::string_view key) const { return IndexOf(key) >= 0; }
    // The key stays; its value becomes absent.
    bool Remove(std::string_view key);
    bool TryGetValue(std::string_view key, SpObjectPtr& value) const;

    // Every value slot in key order (absent ones as null).
    const SpObjectPtr* begin() const { return values_.begin(); }
    const SpObjectPtr* end() const { return values_.end(); }

private:
    SpFieldNames keys_;
    SpSlots values_;
};

}  // namespace client
