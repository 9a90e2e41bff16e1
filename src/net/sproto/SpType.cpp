/*
 * Builds message types and works out the layout by which the codec gets from a tag to a field.
 * Fields go into tag-indexed slots first, and their type names are resolved through the manager;
 * the first use of the layout then ends in BuildLayout, which fixes the fields it finds at that
 * moment. Protocols get their request and response types here as well, matched by name.
 */
#include "net/sproto/SpType.h"

#include <atomic>

#include "foundation/Error.h"
#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpTypeManager.h"

namespace client {

SpField::SpField(std::string name, int32_t tag, std::string typeName, bool isArray)
    : Name(std::move(name)), TypeName(std::move(typeName)), Tag(tag), IsArray(isArray) {}

bool SpField::Resolve(const SpTypeManager& manager) {
    if (Type()) return true;
    // FindType leaves the manager's tables as they are, which matters because ResolvePending comes
    // here while it walks the pending types.
    SpType* t = manager.FindType(TypeName);
    if (t) SetType(t);
    return t != nullptr;
}

SpType::SpType(std::string name) : Name(std::move(name)) {}

SpType::SpType(std::string name, int slotCount) : Name(std::move(name)) {
    if (slotCount > 0) Fields.resize(static_cast<size_t>(slotCount));
}

SpType::SpType(std::string name, std::vector<SpFieldPtr> fields)
    : Name(std::move(name)), Fields(std::move(fields)) {}

void SpType::AddField(SpFieldPtr field) {
    if (!field) return;
    if (Fields.empty()) Fields.resize(1);
    int64_t tag = field->Tag;
    int64_t len = static_cast<int64_t>(Fields.size());
    // With one slot, tag 257 still passes (256 beyond the size) and grows the slots to 258; tag
    // 258 throws.
    if (tag < 0 || (tag > len && tag - len > 256)) throw Error("SpType:AddField f.Tag is Too Large");
    if (tag >= len) Fields.resize(static_cast<size_t>(tag) + 1);
    Fields[static_cast<size_t>(tag)] = std::move(field);
}

SpField* SpType::GetField(std::string_view name) const {
    for (auto& f : Fields)
        if (f && f->Name == name) return f.get();
    return nullptr;
}

namespace {

uint64_t Word(const char* p, size_t n) {
    uint64_t w = 0;
    for (size_t i = 0; i < n; ++i) w |= static_cast<uint64_t>(static_cast<uint8_t>(p[i])) << (8 * i);
    return w;
}

void NameWords(const std::string& name, SpTypeLayout::TagSlot& at) {
    size_t n = name.size();
    // Head and tail may overlap: "buildin" gives "buil" and "ldin". Beyond 16 bytes the middle is
    // in neither, so equal words do not prove equal names.
    size_t w = n >= 8 ? 8 : n >= 4 ? 4 : n;
    at.nameSize = static_cast<uint32_t>(n);
    at.nameHead = Word(name.data(), w);
    at.nameTail = Word(name.data() + n - w, w);
}

}  // namespace

const SpTypeLayout& SpType::BuildLayout() const {
    static const SpTypeLayout kEmpty;
    if (Fields.empty()) return kEmpty;
    std::lock_guard<std::mutex> lock(layoutMutex_);
    // Another thread may have built the layout while this one waited for the lock.
    if (const SpTypeLayout* l = layout_.load(std::memory_order_acquire)) return *l;
    auto layout = std::make_unique<SpTypeLayout>();
    auto names = std::make_shared<std::vector<std::string>>();
    layout->byTag.assign(Fields.size(), SpTypeLayout::TagSlot{nullptr, -1, -1, 0, 0, 0, 0});
    for (size_t tag = 0; tag < Fields.size(); ++tag) {
        SpField* f = Fields[tag].get();
        if (!f) continue;
        int slot = static_cast<int>(names->size());
        for (size_t k = 0; k < names->size(); ++k) {
            if ((*names)[k] == f->Name) {
                slot = static_cast<int>(k);
                break;
            }
        }
        layout->byTag[tag] = {f, slot, f->Tag, 0, 0, 0, 0};
        NameWords(f->Name, layout->byTag[tag]);
        // Added even when the name is a repeat, so that places follow the present fields: a, b, a
        // at tags 0, 2, 3 get slots 0, 1, 0.
        names->push_back(f->Name);
    }
    if (names->empty()) return kEmpty;
    layout->names = std::move(names);
    // Counted from 1 and never given twice: once they run out, layouts get
    // 0 and their tables are searched by name. The last value is a table's
    // mark for "never matched".
    static std::atomic<uint32_t> lastId{0};
    uint32_t last = lastId.load(std::memory_order_relaxed);
    while (last + 2 != 0 && !lastId.compare_exchange_weak(last, last + 1, std::memory_order_relaxed)) {
    }
    layout->id = last + 2 != 0 ? last + 1 : 0;
    owned_ = std::move(layout);
    // Published last, so that a thread loading the pointer without the lock sees a finished
    // layout.
    layout_.store(owned_.get(), std::memory_order_release);
    return *owned_;
}

void SpProtocol::SetPart(const SpTypePtr& type) {
    if (!type) return;
    const std::string& n = type->Name;
    // The sizes make the match exact: for "login", "login.request" has 5 + 8 = 13 characters.
    if (n.size() == Name.size() + 8 && n.compare(0, Name.size(), Name) == 0 &&
        n.compare(Name.size(), 8, ".request") == 0) {
        Request = type;
    } else if (n.size() == Name.size() + 9 && n.compare(0, Name.size(), Name) == 0 &&
               n.compare(Name.size(), 9, ".response") == 0) {
        Response = type;
    }
}

}  // namespace client
