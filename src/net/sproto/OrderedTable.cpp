#include "net/sproto/OrderedTable.h"

namespace client {

namespace {
const std::vector<std::string>& NoKeys() {
    static const std::vector<std::string> none;
    return none;
}
}  // namespace

OrderedTable::OrderedTable(SpFieldNames keys) : keys_(std::move(keys)) {
    values_.resize(Keys().size());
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
    return i < 0 ? nullptr : values_[static_cast<size_t>(i)];
}

void OrderedTable::Set(std::string_view key, SpObjectPtr value) {
    int i = IndexOf(key);
    if (i >= 0) values_[static_cast<size_t>(i)] = std::move(value);
}

bool OrderedTable::Remove(std::string_view key) {
    int i = IndexOf(key);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)].reset();
    return true;
}

bool OrderedTable::TryGetValue(std::string_view key, SpObjectPtr& value) const {
    int i = IndexOf(key);
    value = i < 0 ? nullptr : values_[static_cast<size_t>(i)];
    return i >= 0;
}

}  // namespace client
