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
    SpFieldNames FieldNames() const;

private:
    mutable std::mutex namesMutex_;
    mutable SpFieldNames names_;
};

using SpTypePtr = std::shared_ptr<SpType>;

}  // namespace client
