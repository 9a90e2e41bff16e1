/*
 * Keeps the name registries behind the templates in the header and does the untyped enum lookups.
 * The enum member names themselves live in the engine's ComponentRegistry.
 */
#include "foundation/util/ReflectUtil.h"

#include "engine/assets/ComponentRegistry.h"

namespace client {

std::string ReflectUtil::s_text;

std::map<std::string, ReflectUtil::Entry, std::less<>>& ReflectUtil::Types() {
    // Built on first use, so registration works even during static initialisation.
    static std::map<std::string, Entry, std::less<>> types;
    return types;
}

std::map<std::string, std::type_index, std::less<>>& ReflectUtil::EnumTypes() {
    static std::map<std::string, std::type_index, std::less<>> types;
    return types;
}

std::optional<std::type_index> ReflectUtil::FindEnumType(std::string_view fullName) {
    auto it = EnumTypes().find(fullName);
    if (it == EnumTypes().end()) return std::nullopt;
    return it->second;
}

bool ReflectUtil::TryParseEnum(std::string_view text, std::type_index enumType, long long& value) {
    value = 0;
    if (text.empty()) return false;
    const engine::EnumTable* table = engine::ComponentRegistry::FindEnum(enumType);
    if (!table) return false;
    // A pointer tells a member whose value is 0 from a missing name.
    const long long* v = table->Find(text);
    if (!v) return false;
    value = *v;
    return true;
}

}  // namespace client
