#include "net/sproto/SpArena.h"

#include <algorithm>

#include "net/sproto/SpObject.h"

namespace client {
SpArena::~SpArena() {
    // Nothing to release in a node that holds no value, a bool or a number.
    for (NodeRun* r = runs_; r; r = r->next) {
        for (int i = 0; i < r->count; ++i) {
            SpObject* n = NodeAt(r, i);
            if (n->raw_.index() > 3) n->~SpObject();
        }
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

SpArena::NodeRun* SpArena::NewRun() {
    static_assert(kRunHeader >= sizeof(NodeRun) && kRunHeader % alignof(SpObject) == 0);
    int capacity = runs_ ? std::min(runs_->capacity * 2, 256) : 4;
    void* p = do_allocate(kRunHeader + sizeof(SpObject) * static_cast<size_t>(capacity), alignof(SpObject));
    auto* run = static_cast<NodeRun*>(p);
    run->next = runs_;
    run->count = 0;
    run->capacity = capacity;
    runs_ = run;
    return run;
}

SpFieldNames SpArena::Borrow(const SpFieldNames& names) {
    if (!names) return names;
    for (NameRef* n = names_; n; n = n->next)
        if (n->names == names) return SpFieldNames(SpFieldNames(), names.get());
    void* p = do_allocate(sizeof(NameRef), alignof(NameRef));
    names_ = new (p) NameRef{names_, names};
    return SpFieldNames(SpFieldNames(), names.get());
}

SpFieldNames SpArena::Counted(const SpFieldNames& names) const {
    if (!names || names.use_count() != 0) return names;
    for (NameRef* n = names_; n; n = n->next)
        if (n->names.get() == names.get()) return n->names;
    return names;
}

}  // namespace client
