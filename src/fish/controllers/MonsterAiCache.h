#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/bt/ExternalTree.h"

namespace client {

// The behaviour trees of the fish by name, from the AI asset bundle, each
// loaded once and kept. A tree asset gives an empty tree until the trees'
// contents are read: the fish then runs no tree.
class MonsterAiCache {
public:
    static MonsterAiCache& instance();

    // The cached tree, else the asset of that name from the AI bundle; none
    // after the error "can not find ai file, name: " + name.
    std::shared_ptr<const engine::ExternalTree> GetExternalTree(const std::string& name);
    // Puts a tree under a name (tests, tools).
    void Put(const std::string& name, std::shared_ptr<const engine::ExternalTree> tree);
    void Clear() { trees_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const engine::ExternalTree>> trees_;
};

}  // namespace client
