/*
 * Collects the types and protocols that the schema parser hands over and answers lookups by name
 * and tag. A type whose fields all have known types goes to the resolved table, otherwise it waits
 * in the pending one; since lookups search both, types may refer to each other in any order. Parse
 * runs the parser first and ResolvePending after it, and only then hands the manager out.
 */
#include "net/sproto/SpTypeManager.h"

#include <algorithm>

#include "net/sproto/SpSchemaParser.h"
#include "net/sproto/SpStream.h"

namespace client {

SpTypeManager::SpTypeManager()
    : integer_(std::make_shared<SpType>("integer")),
      string_(std::make_shared<SpType>("string")),
      boolean_(std::make_shared<SpType>("boolean")),
      bytes_(std::make_shared<SpType>("bytes")),
      codec_(*this) {
    // Having no fields, these resolve at once, and they come first so that a schema type of the
    // same name is dropped.
    AddType(integer_);
    AddType(string_);
    AddType(boolean_);
    AddType(bytes_);
}

std::unique_ptr<SpTypeManager> SpTypeManager::Parse(std::string_view text) {
    auto manager = std::make_unique<SpTypeManager>();
    // About one block per protocol part: size the tables once.
    size_t blocks = static_cast<size_t>(std::count(text.begin(), text.end(), '{'));
    manager->resolved_.reserve(blocks);
    manager->byName_.reserve(blocks / 2);
    manager->byTag_.reserve(blocks / 2);
    SpSchemaParser parser(*manager);
    parser.Parse(text);
    manager->ResolvePending();
    return manager;
}

std::unique_ptr<SpTypeManager> SpTypeManager::Parse(SpStream& stream) {
    auto manager = std::make_unique<SpTypeManager>();
    SpSchemaParser parser(*manager);
    parser.Parse(stream);
    manager->ResolvePending();
    return manager;
}

void SpTypeManager::AddType(SpTypePtr type) {
    if (!type || GetType(type->Name)) return;
    std::string name = type->Name;
    // A type with a field of its own type goes to pending here, as it is in no table yet; a later
    // lookup or ResolvePending finds it there and promotes it.
    if (ResolveType(*type)) {
        resolved_.emplace(std::move(name), std::move(type));
    } else {
        pending_.emplace(std::move(name), std::move(type));
    }
}

void SpTypeManager::AddProtocol(SpProtocolPtr protocol) {
    if (!protocol) return;
    // Both tables are checked before either is filled, so they hold the same protocols.
    if (byName_.count(protocol->Name) || byTag_.count(protocol->Tag)) return;
    byTag_.emplace(protocol->Tag, protocol);
    std::string name = protocol->Name;
    byName_.emplace(std::move(name), std::move(protocol));
}

SpTypePtr SpTypeManager::GetTypePtr(std::string_view name) {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    auto it = pending_.find(name);
    if (it == pending_.end()) return nullptr;
    // This copy keeps the type alive across the erase below.
    SpTypePtr type = it->second;
    if (ResolveType(*type)) {
        pending_.erase(it);
        resolved_.emplace(type->Name, type);
    }
    return type;
}

SpType* SpTypeManager::GetType(std::string_view name) {
    return GetTypePtr(name).get();
}

SpType* SpTypeManager::FindType(std::string_view name) const {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second.get();
    if (auto it = pending_.find(name); it != pending_.end()) return it->second.get();
    return nullptr;
}

bool SpTypeManager::ResolveType(SpType& type) const {
    bool all = true;
    for (auto& f : type.Fields)
        if (f && !f->Resolve(*this)) all = false;
    return all;
}

void SpTypeManager::ResolvePending() {
    // One pass is enough: a field finds its type in either table, so the order does not matter.
    // What is left refers to a name that neither table has.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (ResolveType(*it->second)) {
            resolved_.emplace(it->first, it->second);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
}

SpProtocol* SpTypeManager::GetProtocolByName(std::string_view name) const {
    return GetProtocolPtrByName(name).get();
}

SpProtocol* SpTypeManager::GetProtocolByTag(int32_t tag) const {
    return GetProtocolPtrByTag(tag).get();
}

SpProtocolPtr SpTypeManager::GetProtocolPtrByName(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

SpProtocolPtr SpTypeManager::GetProtocolPtrByTag(int32_t tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? nullptr : it->second;
}

}  // namespace client
