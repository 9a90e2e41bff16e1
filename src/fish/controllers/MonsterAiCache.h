#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/bt/ExternalTree.h"

namespace client {

// The behaviour trees of the fish by name, from the AI asset bundle, each
// read once and kept. A tree that is missing or refused (see TreeAsset) is
// logged once and remembered, so that every later fish of that row fails
// its SetAI without a new line.
class MonsterAiCache {
public:
    static MonsterAiCache& instance();

    // The cached tree, else the asset of that name from the AI bundle; none
    // after the error "can not find ai file, name: " + name (missing) or the
    // reader's error (refused).
    std::shared_ptr<const engine::ExternalTree> GetExternalTree(const std::string& name);
    // Puts a tree under a name (tests, tools).
    void Put(const std::string& name, std::shared_ptr<const engine::ExternalTree> tree);
    void Clear() {
        trees_.clear();
        refused_.clear();
        loads_ = 0;
    }
    // How many assets have been read from the bundle (tests).
    int loads() const { return loads_; }

private:
    std::map<std::string, std::shared_ptr<const engine::ExternalTree>> trees_;
    std::set<std::string> refused_;
    int loads_ = 0;
};

}  // namespace client
