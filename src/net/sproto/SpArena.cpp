#include "net/sproto/SpArena.h"

#include <algorithm>

#include "net/sproto/SpObject.h"

namespace client {
// One block kept from the last tree destroyed, for the next tree decoded: a
// client decodes message after message of about the same size, and a block
// of a few kilobytes costs more to get from malloc and give back than the
// small trees that fill it take to build. One slot for the process, taken
// and given back atomically, as trees are decoded and dropped on several
// threads.
std::atomic<void*> SpArena::spare_{nullptr};

SpArena::~SpArena() {
    if (runs_) runs_->end = nodeNext_;
    // Nothing to release in a node that holds no value, a bool or a number,
    // nor in any node of a tree as it was decoded.
    for (NodeRun* r = changed_ ? runs_ : nullptr; r; r = r->next) {
        for (SpObject* n = First(r); n != r->end; ++n)
            if (n->raw_.index() > 3) n->~SpObject();
    }
    for (NameRef* n = names_; n; n = n->next) n->~NameRef();
    for (Block* b = blocks_; b;) {
        Block* next = b->next;
        // The first block is the one sized for the message.
        void* none = nullptr;
        if (next || b->size > kSpareLimit || !spare_.compare_exchange_strong(none, b)) ::operator delete(b);
        b = next;
    }
}

void* SpArena::Grow(size_t bytes, size_t align) {
    size_t want = std::max({bytes + align + sizeof(Block), expected_, lastBlock_ * 2});
    expected_ = 0;
    Block* b = blocks_ || !spare_.load(std::memory_order_relaxed)
                   ? nullptr
                   : static_cast<Block*>(spare_.exchange(nullptr, std::memory_order_acquire));
    if (b && (b->size < want || b->size > 2 * want + 4096)) {
        ::operator delete(b);  // sized for another message: the new block takes its place
        b = nullptr;
    }
    if (b) {
        want = b->size;
    } else {
        b = static_cast<Block*>(::operator new(want));
        b->size = want;
    }
    b->next = blocks_;
    blocks_ = b;
    lastBlock_ = want;
    cur_ = reinterpret_cast<char*>(b + 1);
    end_ = reinterpret_cast<char*>(b) + want;
    return do_allocate(bytes, align);
}

void SpArena::NewRun(size_t atLeast) {
    static_assert(kRunHeader >= sizeof(NodeRun) && kRunHeader % alignof(SpObject) == 0);
    if (runs_) runs_->end = nodeNext_;
    // A first run small enough for the inline memory (package headers), then
    // runs of a few kilobytes.
    runCapacity_ = std::max(runs_ ? 32 : 4, static_cast<int>(atLeast));
    void* p =
        do_allocate(kRunHeader + sizeof(SpObject) * static_cast<size_t>(runCapacity_), alignof(SpObject));
    auto* run = static_cast<NodeRun*>(p);
    run->next = runs_;
    run->end = nullptr;
    runs_ = run;
    nodeNext_ = First(run);
    nodeEnd_ = nodeNext_ + runCapacity_;
}

void SpArena::Keep(const SpFieldNames& names) {
    lastNames_ = names.get();
    if (!names) return;
    for (NameRef* n = names_; n; n = n->next)
        if (n->names == names) return;
    void* p = do_allocate(sizeof(NameRef), alignof(NameRef));
    names_ = new (p) NameRef{names_, names};
}

SpFieldNames SpArena::Counted(const SpFieldNames& names) const {
    if (!names || names.use_count() != 0) return names;
    for (NameRef* n = names_; n; n = n->next)
        if (n->names.get() == names.get()) return n->names;
    return names;
}

}  // namespace client
