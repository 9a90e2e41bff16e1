#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace client {

class SpType;
class SpTypeManager;

// One field of a message structure. `Type` stays empty until the field's
// type name is found in the owning manager; a type may be declared anywhere
// in the schema text, so resolving happens on first use as well.
class SpField {
public:
    SpField(std::string name, int32_t tag, std::string typeName, bool isArray);

    std::string Name;
    std::string TypeName;
    int32_t Tag;
    bool IsArray;

    SpType* Type() const { return type_.load(std::memory_order_acquire); }
    void SetType(SpType* type) { type_.store(type, std::memory_order_release); }

    // True when the type is known (already or now, looked up in the manager).
    bool Resolve(const SpTypeManager& manager);

private:
    // Written with the same value by whichever thread resolves first.
    std::atomic<SpType*> type_{nullptr};
};

using SpFieldPtr = std::shared_ptr<SpField>;
using SpFieldNames = std::shared_ptr<const std::vector<std::string>>;

// The present fields of one type in tag order, worked out once so that the
// codec goes from a tag to its field and its value slot by index.
struct SpTypeLayout {
    // The names of the present fields in tag order (the keys of a decoded
    // table); null when no field is present.
    SpFieldNames names;
    // Per tag (as `Fields`): its field (null for an empty slot) and where
    // its value sits in a table over `names`: at the first key equal to its
    // name (its own place unless two fields share a name).
    struct TagSlot {
        SpField* field;
        int slot;
        // The field's tag, as the field has it.
        int tag;
        // How the codec reads and writes the field, which it works out once
        // the field's type is known (0 until then). Written and read
        // through std::atomic_ref, as codecs on several threads may fill it.
        mutable uint8_t code;
        // The field's name as words, for the codec to find it among a
        // table's keys without reading the name itself: its first and last
        // 8 bytes (4 when shorter than 8, the bytes when shorter than 4).
        uint32_t nameSize;
        uint64_t nameHead;
        uint64_t nameTail;
    };
    std::vector<TagSlot> byTag;
    // How many fields are present (the keys of a decoded table).
    size_t FieldCount() const { return names ? names->size() : 0; }
    // Tells this layout from every other of the process (0 for the layout
    // of no fields), so that a table can remember the layout it matches.
    uint32_t id = 0;
};
// One message structure: fields indexed by tag, slots may be empty.
class SpType {
public:
    explicit SpType(std::string name);
    SpType(std::string name, int slotCount);
    SpType(std::string name, std::vector<SpFieldPtr> fields);

    std::string Name;
    // Slot t holds the field with tag t or is empty; empty vector: no fields.
    std::vector<SpFieldPtr> Fields;

    bool HasFields() const { return !Fields.empty(); }

    // Stores the field at its tag (growing the slots), replacing any field
    // there. Throws client::Error for a tag far beyond the slots.
    void AddField(SpFieldPtr field);
    // First present field with that name, or null.
    SpField* GetField(std::string_view name) const;
    // The slot at the tag, or null.
    SpField* GetField(int tag) const {
        return tag >= 0 && static_cast<size_t>(tag) < Fields.size() ? Fields[tag].get() : nullptr;
    }
    // The names of the present fields in tag order, cached on first use;
    // null when no field is present.
    SpFieldNames FieldNames() const { return Layout().names; }
    // Built on first use from the fields of that moment, like the names (a
    // type without present fields is not cached); fields must not change
    // afterwards.
    const SpTypeLayout& Layout() const {
        const SpTypeLayout* l = layout_.load(std::memory_order_acquire);
        return l ? *l : BuildLayout();
    }

private:
    const SpTypeLayout& BuildLayout() const;

    mutable std::mutex layoutMutex_;
    mutable std::unique_ptr<const SpTypeLayout> owned_;
    mutable std::atomic<const SpTypeLayout*> layout_{nullptr};
};

using SpTypePtr = std::shared_ptr<SpType>;

}  // namespace client
