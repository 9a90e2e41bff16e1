#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "net/sproto/SpEncoder.h"
#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpType.h"

namespace client {

class SpStream;

// Receives what the schema parser reads, in text order.
class ISpSchemaSink {
public:
    virtual ~ISpSchemaSink() = default;
    virtual void AddType(SpTypePtr type) = 0;
    virtual void AddProtocol(SpProtocolPtr protocol) = 0;
};

// The types and protocols of one schema text, and the codec bound to them.
// Read-only once parsed (apart from resolving on use), so one manager may be
// shared by the threads that encode and decode.
class SpTypeManager : public ISpSchemaSink {
public:
    SpTypeManager();
    SpTypeManager(const SpTypeManager&) = delete;
    SpTypeManager& operator=(const SpTypeManager&) = delete;

    // Parses a schema text; a malformed tag throws client::Error.
    static std::unique_ptr<SpTypeManager> Parse(std::string_view text);
    // Reads the stream from its position to its end and parses the text.
    static std::unique_ptr<SpTypeManager> Parse(SpStream& stream);

    // The first declaration of a name wins; later ones are dropped.
    void AddType(SpTypePtr type) override;
    // Dropped when the name or the tag is already registered.
    void AddProtocol(SpProtocolPtr protocol) override;

    // Resolved or pending type by name; a pending type is resolved first and
    // moves to the resolved types once all its fields are known.
    SpType* GetType(std::string_view name);
    SpTypePtr GetTypePtr(std::string_view name);
    // Resolved, then pending; no promotion.
    SpType* FindType(std::string_view name) const;
    bool ResolveType(SpType& type) const;

    SpProtocol* GetProtocolByName(std::string_view name) const;
    SpProtocol* GetProtocolByTag(int32_t tag) const;
    SpProtocolPtr GetProtocolPtrByName(std::string_view name) const;
    SpProtocolPtr GetProtocolPtrByTag(int32_t tag) const;

    bool IsBuiltIn(const SpType* type) const {
        return type == integer_.get() || type == string_.get() || type == boolean_.get() ||
               type == bytes_.get();
    }
    SpType* Integer() const { return integer_.get(); }
    SpType* StringType() const { return string_.get(); }
    SpType* BooleanType() const { return boolean_.get(); }
    SpType* BytesType() const { return bytes_.get(); }

    SpEncoder& Codec() { return codec_; }

    size_t ProtocolCount() const { return byName_.size(); }
    // Every protocol by tag.
    const std::unordered_map<int32_t, SpProtocolPtr>& Protocols() const { return byTag_; }
    size_t ResolvedTypeCount() const { return resolved_.size(); }
    size_t PendingTypeCount() const { return pending_.size(); }

    // Resolves every pending type once the whole text is read, so that
    // lookups after parsing only read the tables.
    void ResolvePending();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using TypeMap = std::unordered_map<std::string, SpTypePtr, Hash, std::equal_to<>>;

    TypeMap resolved_;
    TypeMap pending_;
    std::unordered_map<std::string, SpProtocolPtr, Hash, std::equal_to<>> byName_;
    std::unordered_map<int32_t, SpProtocolPtr> byTag_;
    SpTypePtr integer_;
    SpTypePtr string_;
    SpTypePtr boolean_;
    SpTypePtr bytes_;
    SpEncoder codec_;
};

}  // namespace client
