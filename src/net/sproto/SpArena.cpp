#include "net/sproto/SpArena.h"

#include <algorithm>

#include "net/sproto/SpObject.h"

namespace client {
SpArena::~SpArena() {
    if (runs_) runs_->end = nodeNext_;
    // Nothing to release in a node that holds no value, a bool or a number.
    for (NodeRun* r = runs_; r; r = r->next) {
        for (SpObject* n = First(r); n != r->end; ++n)
            if (n->raw_.index() > 3) n->~SpObject();
    }
    for (NameRef* n = names_; n; n = n->next) n->~NameRef();
    for (Block* b = blocks_; b;) {
        Block* next = b->next;
        ::operator delete(b);
        b = next;
    }
}

void* SpArena::Grow(size_t bytes, size_t align) {
    size_t want = std::max({bytes + align + sizeof(Block), expected_, lastBlock_ * 2});
    expected_ = 0;
    auto* b = static_cast<Block*>(::operator new(want));
    b->next = blocks_;
    blocks_ = b;
    lastBlock_ = want;
    cur_ = reinterpret_cast<char*>(b + 1);
    end_ = reinterpret_cast<char*>(b) + want;
    return do_allocate(bytes, align);
}

void SpArena::NewRun() {
    static_assert(kRunHeader >= sizeof(NodeRun) && kRunHeader % alignof(SpObject) == 0);
    if (runs_) runs_->end = nodeNext_;
    // A first run small enough for the inline memory (package headers), then
    // runs of a few kilobytes.
    runCapacity_ = runs_ ? 32 : 4;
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
