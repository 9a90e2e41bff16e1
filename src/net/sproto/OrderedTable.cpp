/*
 * Implements a table of fixed keys and the slot array beneath it, whose memory is either its own
 * or an arena's. Lookups scan the keys in order and use the index found on the slots. Values leave
 * through SpObject::Share and enter through SpObject::Adopt with the slots' arena, so links inside
 * a tree and pointers outside it stay distinct.
 */
#include "net/sproto/OrderedTable.h"

#include <memory>

#include "net/sproto/SpArena.h"
#include "net/sproto/SpObject.h"

namespace client {

namespace {
const std::vector<std::string>& NoKeys() {
    static const std::vector<std::string> none;
    return none;
}
}  // namespace

SpSlots::SpSlots(size_t n) : data_(n ? new SpObjectPtr[n]() : nullptr), size_(n) {}

SpSlots::~SpSlots() {
    if (arena_) {
        // Destructors still run here, since a slot may hold a counted pointer.
        std::destroy_n(data_, size_);  // the memory comes back with the arena
    } else {
        delete[] data_;
    }
}

OrderedTable::OrderedTable(SpFieldNames keys) : keys_(std::move(keys)), values_(Keys().size()) {}

OrderedTable::OrderedTable(const OrderedTable& other) : keys_(other.CountedKeys()), values_(other.values_.size()) {
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = SpObject::Share(other.values_[i]);
}

OrderedTable& OrderedTable::operator=(const OrderedTable& other) {
    if (this != &other) {
        // Copying first keeps this table unchanged if the copy throws; the new slots then stay in
        // this table's arena.
        OrderedTable copy(other);
        SpArena* arena = values_.Arena();
        keys_ = std::move(copy.keys_);
        SpSlots mine = arena ? SpSlots(copy.values_.size(), arena) : SpSlots(copy.values_.size());
        for (size_t i = 0; i < mine.size(); ++i) mine[i] = SpObject::Adopt(arena, copy.values_[i]);
        values_ = std::move(mine);
    }
    return *this;
}

SpFieldNames OrderedTable::CountedKeys() const {
    // A use count of 0 on a non-null key array marks one borrowed from the arena.
    if (!keys_ || keys_.use_count() != 0) return keys_;
    SpArena* arena = values_.Arena();
    return arena ? arena->Counted(keys_) : keys_;
}

const std::vector<std::string>& OrderedTable::Keys() const {
    return keys_ ? *keys_ : NoKeys();
}

int OrderedTable::IndexOf(std::string_view key) const {
    const auto& k = Keys();
    for (size_t i = 0; i < k.size(); ++i)
        if (k[i] == key) return static_cast<int>(i);
    return -1;
}

SpObjectPtr OrderedTable::Get(std::string_view key) const {
    int i = IndexOf(key);
    return i < 0 ? nullptr : SpObject::Share(values_[static_cast<size_t>(i)]);
}

void OrderedTable::Set(std::string_view key, SpObjectPtr value) {
    int i = IndexOf(key);
    // A key outside the fixed set drops the value silently.
    if (i >= 0)
        values_[static_cast<size_t>(i)] =
            SpObject::Adopt(values_.Arena(), std::move(value));
}

bool OrderedTable::Remove(std::string_view key) {
    int i = IndexOf(key);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)].reset();
    return true;
}

// True means the key exists; the value may still be null.
bool OrderedTable::TryGetValue(std::string_view key, SpObjectPtr& value) const {
    int i = IndexOf(key);
    value = i < 0 ? nullptr : SpObject::Share(values_[static_cast<size_t>(i)]);
    return i >= 0;
}

}  // namespace client
