#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// The registry of component types by name. Field readers and the codecs
// that turn JSON values into fields are in ComponentFields.h, which the code
// that registers types (or reads records) includes; this header is enough to
// find types and set fields by name.

// A field value that does not fit its field; the text says why.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a field reader needs besides the JSON value: the objects of the tree
// being read, by slash path from its root ("" is the root itself).
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    virtual SceneObject* Resolve(std::string_view path) = 0;
    // Runs fn once the whole tree exists (references to later objects); it
    // gets a context that is valid then.
    virtual void Defer(std::function<void(FieldReadContext&)> fn) = 0;
};

// Passes through to another context and prefixes the errors of deferred
// work with where it came from ("[2]: ", ".path: ").
class PrefixedReadContext : public FieldReadContext {
public:
    PrefixedReadContext(FieldReadContext& inner, std::string prefix)
        : inner_(inner), prefix_(std::move(prefix)) {}
    SceneObject* Resolve(std::string_view path) override { return inner_.Resolve(path); }
    void Defer(std::function<void(FieldReadContext&)> fn) override {
        inner_.Defer([prefix = prefix_, fn = std::move(fn)](FieldReadContext& c) {
            try {
                fn(c);
            } catch (const FieldError& e) {
                throw FieldError(prefix + e.what());
            }
        });
    }

private:
    FieldReadContext& inner_;
    std::string prefix_;
};

// One readable and writable field of a registered type.
struct FieldInfo {
    std::string name;
    std::string type;  // "bool", "int", "float", "string", "vector3", "ref", "enum", "array<int>", ...
    // `owner` points at the registered type itself (a T*).
    std::function<void(void* owner, const nlohmann::json&, FieldReadContext&)> read;
    // References are written as paths from `root` (null when outside it).
    std::function<nlohmann::json(const void* owner, const SceneObject* root)> write;
    // Present for fields holding references.
    std::function<void(void* owner, const ObjectRemap&)> remap;
};

// Names of the values of an enum, for templates and scripts.
struct EnumTable {
    std::vector<std::pair<std::string, long long>> entries;
    const long long* Find(std::string_view name) const;
    const std::string* NameOf(long long value) const;
};

template <class T>
class FieldList;

// A registered component type: its name, factory, copier and fields.
class ComponentType {
public:
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;

    // A new, unattached instance with default field values.
    std::unique_ptr<Component> Create() const { return create_(); }
    bool CanClone() const { return static_cast<bool>(clone_); }
    std::unique_ptr<Component> CloneComponent(const Component& c) const { return clone_(c); }
    void RemapReferences(Component& c, const ObjectRemap& remap) const;

    // Field access by name. References read and write slash paths from the
    // component's root object. Throw FieldError for an unknown field or a bad value.
    void SetField(Component& c, std::string_view field, const nlohmann::json& value) const;
    void SetField(Component& c, std::string_view field, const nlohmann::json& value,
                  FieldReadContext& ctx) const;
    nlohmann::json GetField(const Component& c, std::string_view field) const;

private:
    friend class ComponentRegistry;
    std::string name_;
    std::type_index type_ = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> create_;
    std::function<std::unique_ptr<Component>(const Component&)> clone_;
    std::function<void*(Component*)> toOwner_;
    std::function<const void*(const Component*)> toConstOwner_;
    std::vector<FieldInfo> fields_;
};

// Type name -> component type. The engine's own components are there from
// the registry's first use; the game's register explicitly at start, each
// layer from one function (a second registration of a type replaces its
// description), and then work in templates and in Instantiate.
class ComponentRegistry {
public:
    template <class T>
    static const ComponentType& Register(std::string name, void (*describe)(FieldList<T>&) = nullptr);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    template <class T>
    static const ComponentType* Find() {
        return Find(std::type_index(typeid(T)));
    }
    static std::vector<std::string> Names();

    template <class E>
    static void RegisterEnum(std::vector<std::pair<std::string, E>> names) {
        static_assert(std::is_enum_v<E>);
        EnumTable t;
        for (auto& [n, v] : names) t.entries.emplace_back(n, static_cast<long long>(v));
        RegisterEnumTable(std::type_index(typeid(E)), std::move(t));
    }
    static const EnumTable* FindEnum(std::type_index type);

private:
    static const ComponentType& Add(ComponentType type);
    static void RegisterEnumTable(std::type_index type, EnumTable table);
};

template <class R>
concept FieldRecord = requires(FieldList<R>& f) {
    R::DescribeFields(f);
};

}  // namespace engine
