#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>

#include "net/sproto/SpType.h"

namespace client {

class SpObject;

// The memory of one decoded value tree: its nodes and the slots, lists,
// texts and byte arrays they hold, carved from a few large blocks that are
// given back together. Inside the tree nodes point at each other without
// counting; what the tree hands out (Get, At, GetObjectList, the root
// itself) counts on the arena, so the whole tree lives while any of those
// pointers does. Letting go of it frees the blocks, after running each
// node's destructor (which releases whatever a caller stored into the tree)
// when the tree was changed since it was decoded.
//
// A client decodes message after message of about the same size, and
// getting an arena and a block of a few kilobytes from malloc and giving
// them back costs more than the small trees that fill them take to build:
// so each thread keeps the last arena it let go, with its first block and
// the key arrays it counts, for the next tree it decodes.
class SpArena final : public std::pmr::memory_resource {
public:
    // An arena for one tree, expecting that much memory, counted by the
    // pointer that comes back.
    static std::shared_ptr<SpArena> New(size_t expected);
    ~SpArena() override;
    SpArena(const SpArena&) = delete;
    SpArena& operator=(const SpArena&) = delete;

    // Another counted pointer to this arena, while a first one is held.
    std::shared_ptr<SpArena> Shared() const { return self_.lock(); }

    // A node constructed in the arena with SpObject's arena constructor.
    template <class... A>
    [[gnu::always_inline]] inline SpObject* Make(A&&... args);
    // Room for n more nodes, and where the first goes: a decoder constructs
    // them there one after another (with SpObject's arena constructor) and
    // then gives the end of those it made to CommitNodes, making no other
    // node in between. Only committed nodes are the arena's to destroy.
    [[gnu::always_inline]] inline SpObject* ReserveNodes(size_t n);
    void CommitNodes(SpObject* end) { nodeNext_ = end; }

    // Keeps one counted reference to the key array for the arena's life, for
    // the tables of the tree to point at without counting.
    const std::vector<std::string>* Borrow(const SpFieldNames& names) {
        if (names.get() != lastNames_) Keep(names);
        return names.get();
    }
    // The counted key array behind one that Borrow gave (for copies that
    // leave the tree); any other array comes back as it is.
    SpFieldNames Counted(const SpFieldNames& names) const;

    // Called before a node of the tree is changed through its interface,
    // which may store counted pointers or heap memory into the tree. Until
    // then every node holds only the arena's memory and uncounted links, so
    // that the tree is given back with its blocks, no node visited.
    void Changed() { changed_ = true; }

    // Memory that comes back with the arena (the resource's own, without a
    // virtual call).
    void* Allocate(size_t bytes, size_t align) { return SpArena::do_allocate(bytes, align); }

private:
    explicit SpArena(size_t expected) : expected_(expected) {}

    struct Block {
        Block* next;
        size_t size;
    };
    // The largest first block an arena keeps for its next tree.
    static constexpr size_t kSpareLimit = size_t{64} << 10;
    // The most key arrays an arena keeps counting for its next tree.
    static constexpr int kKeptNames = 16;
    struct Cache;
    struct Release;
    template <class T>
    struct Recycled;
    // This thread's kept arena and counter memory, or null once the thread
    // is ending.
    static Cache* ThreadCache();
    // Gives back what the tree holds and makes the arena empty again, its
    // first block and counted key arrays kept.
    void Clear();
    // Nodes are placed in runs so that the arena can destroy them; the
    // nodes of a run follow its header, and the run being filled ends at
    // nodeNext_.
    struct NodeRun {
        NodeRun* next;
        SpObject* end;
    };
    static constexpr size_t kRunHeader = 16;      // a multiple of the nodes' alignment
    static inline SpObject* First(NodeRun* run);  // defined with SpObject
    struct NameRef {
        NameRef* next;
        SpFieldNames names;
    };

    void* do_allocate(size_t bytes, size_t align) override {
        auto p = reinterpret_cast<uintptr_t>(cur_);
        uintptr_t at = (p + (align - 1)) & ~static_cast<uintptr_t>(align - 1);
        if (at + bytes > reinterpret_cast<uintptr_t>(end_)) return Grow(bytes, align);
        cur_ = reinterpret_cast<char*>(at + bytes);
        return reinterpret_cast<void*>(at);
    }
    // Single-use memory: it comes back with the arena.
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    void* Grow(size_t bytes, size_t align);
    void NewRun(size_t atLeast = 0);
    void Keep(const SpFieldNames& names);

    char inline_[512];
    char* cur_ = inline_;
    char* end_ = inline_ + sizeof(inline_);
    size_t expected_;
    size_t lastBlock_ = 0;
    Block* blocks_ = nullptr;
    NodeRun* runs_ = nullptr;
    SpObject* nodeNext_ = nullptr;
    SpObject* nodeEnd_ = nullptr;
    int runCapacity_ = 0;
    NameRef* names_ = nullptr;  // on the heap, as they outlive the blocks
    int nameCount_ = 0;
    const void* lastNames_ = nullptr;
    bool changed_ = false;
    std::weak_ptr<SpArena> self_;
};

}  // namespace client
