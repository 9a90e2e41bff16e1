#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "foundation/Error.h"

namespace client {

// Objects of the client's own types made by type name, and enum names
// parsed exactly (case-sensitive). Types are made known by name with
// RegisterType (with the bases they may be asked for as); enums by the
// engine's enum names (engine::ComponentRegistry::RegisterEnum).
class ReflectUtil {
public:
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
};

}  // namespace client
