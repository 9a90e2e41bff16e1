#include "net/sproto/SpArena.h"

#include <algorithm>

#include "net/sproto/SpObject.h"

namespace client {

// One thread's arena waiting for its next tree, and the memory of the last
// counter that held one. A tree is let go on whichever thread holds it last.
struct SpArena::Cache {
    SpArena* arena = nullptr;
    void* counter = nullptr;
    size_t counterSize = 0;
    ~Cache();
};

namespace {
// Set once this thread's cache is gone: trees let go later (by destructors
// that run after it) give their memory straight back.
thread_local bool tCacheGone = false;
}  // namespace

SpArena::Cache::~Cache() {
    tCacheGone = true;
    delete arena;
    ::operator delete(counter);
}

SpArena::Cache* SpArena::ThreadCache() {
    if (tCacheGone) return nullptr;
    thread_local Cache cache;
    return &cache;
}

// The counter's memory: the one this thread kept, when it has one.
template <class T>
struct SpArena::Recycled {
    using value_type = T;
    Recycled() = default;
    template <class U>
    Recycled(const Recycled<U>&) {}
    T* allocate(size_t n) {
        size_t size = n * sizeof(T);
        Cache* c = ThreadCache();
        if (c && c->counter && c->counterSize == size) return static_cast<T*>(std::exchange(c->counter, nullptr));
        return static_cast<T*>(::operator new(size));
    }
    void deallocate(T* p, size_t n) {
        Cache* c = ThreadCache();
        if (c && !c->counter) {
            c->counter = p;
            c->counterSize = n * sizeof(T);
        } else {
            ::operator delete(p);
        }
    }
    template <class U>
    bool operator==(const Recycled<U>&) const {
        return true;
    }
};

// Called when the last pointer to the tree goes: the arena is emptied and
// kept for this thread's next tree, or deleted when one is kept already.
struct SpArena::Release {
    void operator()(SpArena* arena) const {
        arena->self_.reset();
        Cache* c = ThreadCache();
        if (!c || c->arena) {
            delete arena;
            return;
        }
        arena->Clear();
        c->arena = arena;
    }
};

std::shared_ptr<SpArena> SpArena::New(size_t expected) {
    Cache* c = ThreadCache();
    SpArena* arena = c ? std::exchange(c->arena, nullptr) : nullptr;
    if (arena) {
        arena->expected_ = expected;
    } else {
        arena = new SpArena(expected);
    }
    std::shared_ptr<SpArena> counted(arena, Release(), Recycled<SpArena>());
    arena->self_ = counted;
    return counted;
}

SpArena::~SpArena() {
    Clear();
    for (NameRef* n = names_; n;) delete std::exchange(n, n->next);
    if (blocks_) ::operator delete(blocks_);
}

void SpArena::Clear() {
    if (runs_) runs_->end = nodeNext_;
    // Nothing to release in a node that holds no value, a bool or a number,
    // nor in any node of a tree as it was decoded.
    for (NodeRun* r = changed_ ? runs_ : nullptr; r; r = r->next) {
        for (SpObject* n = First(r); n != r->end; ++n)
            if (n->raw_.index() > 3) n->~SpObject();
    }
    changed_ = false;
    runs_ = nullptr;
    nodeNext_ = nodeEnd_ = nullptr;
    runCapacity_ = 0;
    lastNames_ = nullptr;
    if (nameCount_ > kKeptNames) {
        for (NameRef* n = names_; n;) delete std::exchange(n, n->next);
        names_ = nullptr;
        nameCount_ = 0;
    }
    // The first block is the one sized for the message: it stays, unless
    // large.
    Block* first = nullptr;
    for (Block* b = blocks_; b;) {
        Block* next = b->next;
        if (!next && b->size <= kSpareLimit) {
            first = b;
        } else {
            ::operator delete(b);
        }
        b = next;
    }
    blocks_ = first;
    if (first) first->next = nullptr;
    lastBlock_ = 0;
    cur_ = inline_;
    end_ = inline_ + sizeof(inline_);
}

void* SpArena::Grow(size_t bytes, size_t align) {
    size_t want = std::max({bytes + align + sizeof(Block), expected_, lastBlock_ * 2});
    expected_ = 0;
    Block* b = nullptr;
    if (blocks_ && lastBlock_ == 0) {
        // The block kept from the last tree, if it suits this one.
        b = blocks_;
        if (b->size < want || b->size > 2 * want + 4096) {
            ::operator delete(b);  // sized for another message: the new block takes its place
            b = blocks_ = nullptr;
        } else {
            want = b->size;
        }
    }
    if (!b) {
        b = static_cast<Block*>(::operator new(want));
        b->size = want;
        b->next = blocks_;
        blocks_ = b;
    }
    lastBlock_ = want;
    cur_ = reinterpret_cast<char*>(b + 1);
    end_ = reinterpret_cast<char*>(b) + want;
    return do_allocate(bytes, align);
}

void SpArena::NewRun(size_t atLeast) {
    static_assert(kRunHeader >= sizeof(NodeRun) && kRunHeader % alignof(SpObject) == 0);
    if (runs_) runs_->end = nodeNext_;
    // A first run small enough for the inline memory when the whole tree
    // fits there (package headers), else runs of a few kilobytes.
    bool small = !runs_ && expected_ <= sizeof(inline_);
    runCapacity_ = std::max(small ? 4 : 32, static_cast<int>(atLeast));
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
    names_ = new NameRef{names_, names};
    ++nameCount_;
}

SpFieldNames SpArena::Counted(const SpFieldNames& names) const {
    if (!names || names.use_count() != 0) return names;
    for (NameRef* n = names_; n; n = n->next)
        if (n->names.get() == names.get()) return n->names;
    return names;
}

}  // namespace client
