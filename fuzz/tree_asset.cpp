// Feeds arbitrary text to the behaviour-tree asset reader with the stock
// tasks and the fish's own: a text is either a tree (whose every task
// copies itself, children included) or refused with one line naming the
// asset; never a crash, and no tree deeper than the reader allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/bt/TreeAsset.h"
#include "fish/controllers/MonsterAiTasks.h"

namespace {
int Depth(const engine::Task* t) {
    int deepest = 0;
    for (size_t i = 0; i < t->ChildCount(); ++i)
        if (const engine::Task* c = t->Child(i)) deepest = std::max(deepest, Depth(c));
    return deepest + 1;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        client::RegisterMonsterAiTasks();
        return true;
    }();
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto tree = engine::TreeAsset::Read("fuzz", text, &error);
    if (!tree) {
        if (error.rfind("Tree asset \"fuzz\": ", 0) != 0) std::abort();
        return 0;
    }
    if (const engine::Task* root = tree->root()) {
        if (Depth(root) > engine::TreeAsset::kMaxDepth) std::abort();
        auto copy = root->Clone();
        if (!copy || Depth(copy.get()) != Depth(root)) std::abort();
    }
    return 0;
}
