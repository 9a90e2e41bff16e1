#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "foundation/Error.h"

namespace client {

// Objects of the client's own types made by type name, and enum names
// parsed exactly (case-sensitive). Types are made known by name with
// RegisterType (with the bases they may be asked for as); enums by the
// engine's enum names (engine::ComponentRegistry::RegisterEnum), and by their
// full name too with RegisterEnum. Each layer registers its own types and
// enums when the client is installed, before anything looks one up.
class ReflectUtil {
public:
    // The enum's member names (for TryParseEnum) and its full name (for
    // lookups by name, as the scripts make them).
    template <class E>
    static void RegisterEnum(const std::string& fullName, std::vector<std::pair<std::string, E>> names) {
        static_assert(std::is_enum_v<E>);
        engine::ComponentRegistry::RegisterEnum<E>(std::move(names));
        EnumTypes().insert_or_assign(fullName, std::type_index(typeid(E)));
    }
    // The type of an enum registered under the full name, or none.
    static std::optional<std::type_index> FindEnumType(std::string_view fullName);
    static void RegisterEnumType(const std::string& fullName, std::type_index type) {
        EnumTypes().insert_or_assign(fullName, type);
    }
    // Whether a type of that full name is registered (CreateInstance finds it).
    static bool HasType(std::string_view fullName) { return Types().find(fullName) != Types().end(); }

    template <class T, class... Bases>
    static void RegisterType(const std::string& fullName) {
        static_assert(std::is_default_constructible_v<T>);
        Entry e;
        e.make = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        e.casts[std::type_index(typeid(T))] = [](const std::shared_ptr<void>& p) { return p; };
        (e.casts.emplace(std::type_index(typeid(Bases)),
                         [](const std::shared_ptr<void>& p) {
                             return std::static_pointer_cast<void>(
                                 std::static_pointer_cast<Bases>(std::static_pointer_cast<T>(p)));
                         }),
         ...);
        Types()[fullName] = std::move(e);
    }

    // A new T; with a type name, an object of that registered type. None for
    // an unknown name; a registered type that is not a T is an error.
    template <class T>
    static std::shared_ptr<T> CreateInstance(const std::string& typeName = "") {
        if (typeName.empty()) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                return std::make_shared<T>();
            else
                return nullptr;
        }
        auto it = Types().find(typeName);
        if (it == Types().end()) return nullptr;
        auto cast = it->second.casts.find(std::type_index(typeid(T)));
        if (cast == it->second.casts.end())
            throw Error("ReflectUtil.CreateInstance: " + typeName + " is not a " + typeid(T).name());
        return std::static_pointer_cast<T>(cast->second(it->second.make()));
    }

    // False for an empty text, a type without enum names, or a text that is
    // not exactly one of its names; otherwise the member's value and true.
    static bool TryParseEnum(std::string_view text, std::type_index enumType, long long& value);
    // An empty text gives true with the default member.
    template <class E>
    static bool TryParseEnum(std::string_view text, E& value) {
        static_assert(std::is_enum_v<E>);
        value = E{};
        if (text.empty()) return true;
        long long v = 0;
        if (!TryParseEnum(text, std::type_index(typeid(E)), v)) return false;
        value = static_cast<E>(v);
        return true;
    }

    // A text kept for callers; nothing here reads it.
    static std::string s_text;

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> make;
        std::map<std::type_index, std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)>> casts;
    };
    static std::map<std::string, Entry, std::less<>>& Types();
    static std::map<std::string, std::type_index, std::less<>>& EnumTypes();
};

}  // namespace client
