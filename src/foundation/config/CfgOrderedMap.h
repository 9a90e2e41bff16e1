#pragma once

#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace client {

// A map that iterates in insertion order, with stable addresses for its
// values (the tables hand out references to their rows).
template <class K, class V>
class CfgOrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    CfgOrderedMap() = default;
    CfgOrderedMap(const CfgOrderedMap& o) { *this = o; }
    CfgOrderedMap& operator=(const CfgOrderedMap& o) {
        if (this != &o) {
            clear();
            for (const auto& [k, v] : o) emplace(k, v);
        }
        return *this;
    }
    CfgOrderedMap(CfgOrderedMap&&) noexcept = default;
    CfgOrderedMap& operator=(CfgOrderedMap&&) noexcept = default;

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(const K& k) const { return index_.count(k) != 0; }

    // Adds the entry when the key is new; returns false and changes nothing otherwise.
    template <class... A>
    bool emplace(const K& k, A&&... args) {
        if (contains(k)) return false;
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(k),
                            std::forward_as_tuple(std::forward<A>(args)...));
        index_.emplace(k, std::prev(items_.end()));
        return true;
    }

    V* find(const K& k) {
        auto it = index_.find(k);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* find(const K& k) const {
        auto it = index_.find(k);
        return it == index_.end() ? nullptr : &it->second->second;
    }

    bool erase(const K& k) {
        auto it = index_.find(k);
        if (it == index_.end()) return false;
        items_.erase(it->second);
        index_.erase(it);
        return true;
    }

    void clear() {
        items_.clear();
        index_.clear();
    }

    // Reorders the entries; values keep their addresses.
    template <class Less>
    void sort(Less less) {
        items_.sort(less);
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    std::list<value_type> items_;
    std::unordered_map<K, iterator> index_;
};

}  // namespace client
