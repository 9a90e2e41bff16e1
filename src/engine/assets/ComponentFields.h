#pragma once

// Field codecs and field lists: what registering a component type or reading
// a record from JSON needs. Include this where types are registered; the rest
// of the code needs only ComponentRegistry.h.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/runtime/JsonReader.h"

namespace engine {

// ---- Field codecs -------------------------------------------------------

namespace fields {

std::string Describe(const nlohmann::json& v);
[[noreturn]] void Fail(const std::string& expected, const nlohmann::json& v);
float ReadFloat(const nlohmann::json& v);
std::vector<float> ReadFloats(const nlohmann::json& v, size_t minCount, size_t maxCount, const char* what);
Color ReadColor(const nlohmann::json& v);
nlohmann::json WriteColor(const Color& c);
std::string PathFrom(const SceneObject* root, const SceneObject* target, bool& inside);

}  // namespace fields

template <class M, class = void>
struct FieldCodec {
    static_assert(
        sizeof(M) == 0,
        "unsupported field type: use bool, int, long long, float, double, std::string, Vector2/3/4, "
        "Quaternion, Color, Rect, Ref<...>, a registered enum, std::vector of these, or a record "
        "with a static DescribeFields");
};

template <>
struct FieldCodec<bool> {
    static constexpr const char* kType = "bool";
    static void Read(bool& m, const nlohmann::json& v, FieldReadContext&) {
        if (!v.is_boolean()) fields::Fail("a boolean", v);
        m = v.get<bool>();
    }
    static nlohmann::json Write(const bool& m, const SceneObject*) { return m; }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr const char* kType = sizeof(I) > 4 ? "long" : "int";
    static void Read(I& m, const nlohmann::json& v, FieldReadContext&) {
        if (v.is_number_integer()) {
            auto n = JsonReader::ToInteger<I>(v);
            if (!n) fields::Fail("an integer in range", v);
            m = *n;
            return;
        }
        if (v.is_number_float()) {
            // A whole number written with a fraction part ("3.0"); converted
            // only once it is known to fit.
            double d = v.get<double>();
            if (std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<I>::min()) &&
                d < std::ldexp(1.0, std::numeric_limits<I>::digits)) {
                m = static_cast<I>(d);
                return;
            }
        }
        fields::Fail("an integer", v);
    }
    static nlohmann::json Write(const I& m, const SceneObject*) { return m; }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr const char* kType = "float";
    static void Read(F& m, const nlohmann::json& v, FieldReadContext&) {
        if (!v.is_number()) fields::Fail("a number", v);
        m = v.get<F>();
    }
    static nlohmann::json Write(const F& m, const SceneObject*) { return m; }
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kType = "string";
    static void Read(std::string& m, const nlohmann::json& v, FieldReadContext&) {
        if (!v.is_string()) fields::Fail("a string", v);
        m = v.get<std::string>();
    }
    static nlohmann::json Write(const std::string& m, const SceneObject*) { return m; }
};

template <>
struct FieldCodec<Vector2> {
    static constexpr const char* kType = "vector2";
    static void Read(Vector2& m, const nlohmann::json& v, FieldReadContext&) {
        auto f = fields::ReadFloats(v, 2, 2, "[x, y]");
        m = {f[0], f[1]};
    }
    static nlohmann::json Write(const Vector2& m, const SceneObject*) { return {m.x, m.y}; }
};

template <>
struct FieldCodec<Vector3> {
    static constexpr const char* kType = "vector3";
    static void Read(Vector3& m, const nlohmann::json& v, FieldReadContext&) {
        auto f = fields::ReadFloats(v, 3, 3, "[x, y, z]");
        m = {f[0], f[1], f[2]};
    }
    static nlohmann::json Write(const Vector3& m, const SceneObject*) { return {m.x, m.y, m.z}; }
};

template <>
struct FieldCodec<Vector4> {
    static constexpr const char* kType = "vector4";
    static void Read(Vector4& m, const nlohmann::json& v, FieldReadContext&) {
        auto f = fields::ReadFloats(v, 4, 4, "[x, y, z, w]");
        m = {f[0], f[1], f[2], f[3]};
    }
    static nlohmann::json Write(const Vector4& m, const SceneObject*) { return {m.x, m.y, m.z, m.w}; }
};

// Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static constexpr const char* kType = "rotation";
    static void Read(Quaternion& m, const nlohmann::json& v, FieldReadContext&) {
        auto f = fields::ReadFloats(v, 3, 3, "[x, y, z] euler angles");
        m = Quaternion::Euler(f[0], f[1], f[2]);
    }
    static nlohmann::json Write(const Quaternion& m, const SceneObject*) {
        Vector3 e = m.eulerAngles();
        return {e.x, e.y, e.z};
    }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static constexpr const char* kType = "color";
    static void Read(Color& m, const nlohmann::json& v, FieldReadContext&) { m = fields::ReadColor(v); }
    static nlohmann::json Write(const Color& m, const SceneObject*) { return fields::WriteColor(m); }
};

template <>
struct FieldCodec<Rect> {
    static constexpr const char* kType = "rect";
    static void Read(Rect& m, const nlohmann::json& v, FieldReadContext&) {
        auto f = fields::ReadFloats(v, 4, 4, "[x, y, width, height]");
        m = {f[0], f[1], f[2], f[3]};
    }
    static nlohmann::json Write(const Rect& m, const SceneObject*) { return {m.x, m.y, m.width, m.height}; }
};

// An object of the same tree by slash path from its root: Ref<SceneObject>,
// Ref<Transform>, or Ref<SomeComponent> (that component of the object). null: none.
template <class T>
struct FieldCodec<Ref<T>,
                  std::enable_if_t<std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>>> {
    static constexpr const char* kType = "ref";
    static constexpr bool kHasRefs = true;
    static void Read(Ref<T>& m, const nlohmann::json& v, FieldReadContext& ctx) {
        if (v.is_null()) {
            m.Reset();
            return;
        }
        if (!v.is_string()) fields::Fail("an object path (string) or null", v);
        std::string path = v.get<std::string>();
        Ref<T>* target = &m;
        ctx.Defer([target, path](FieldReadContext& later) {
            SceneObject* o = later.Resolve(path);
            if (!o) throw FieldError("no object at path \"" + path + "\"");
            if constexpr (std::is_same_v<T, SceneObject>) {
                *target = Ref<T>(o);
            } else {
                T* c = o->GetComponent<T>();
                if (!c)
                    throw FieldError("the object at path \"" + path +
                                     "\" has no component of the field's type");
                *target = Ref<T>(c);
            }
        });
    }
    static nlohmann::json Write(const Ref<T>& m, const SceneObject* root) {
        const T* p = m.Get();
        if (!p) return nullptr;
        const SceneObject* o;
        if constexpr (std::is_same_v<T, SceneObject>)
            o = p;
        else
            o = p->sceneObject();
        bool inside = false;
        std::string path = fields::PathFrom(root, o, inside);
        return inside ? nlohmann::json(path) : nlohmann::json(nullptr);
    }
    static void Remap(Ref<T>& m, const ObjectRemap& r) { r.Apply(m); }
};

// By name from the registered enum table (exact case), or by number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kType = "enum";
    static void Read(E& m, const nlohmann::json& v, FieldReadContext&) {
        const EnumTable* t = ComponentRegistry::FindEnum(std::type_index(typeid(E)));
        if (v.is_string()) {
            const long long* n = t ? t->Find(v.get<std::string>()) : nullptr;
            if (!n) fields::Fail("a name of the enum", v);
            m = static_cast<E>(*n);
        } else if (v.is_number_integer()) {
            m = static_cast<E>(v.get<long long>());
        } else {
            fields::Fail("an enum name or number", v);
        }
    }
    static nlohmann::json Write(const E& m, const SceneObject*) {
        const EnumTable* t = ComponentRegistry::FindEnum(std::type_index(typeid(E)));
        if (t)
            if (const std::string* n = t->NameOf(static_cast<long long>(m))) return *n;
        return static_cast<long long>(m);
    }
};

template <class M>
struct FieldCodec<std::vector<M>> {
    static inline const std::string kTypeName = std::string("array<") + FieldCodec<M>::kType + ">";
    static constexpr const char* kType = "array";
    static void Read(std::vector<M>& m, const nlohmann::json& v, FieldReadContext& ctx) {
        if (!v.is_array()) fields::Fail("an array", v);
        // Sized first so that deferred references into the elements stay valid.
        m.clear();
        m.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            PrefixedReadContext inner(ctx, "[" + std::to_string(i) + "]: ");
            try {
                FieldCodec<M>::Read(m[i], v[i], inner);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    static nlohmann::json Write(const std::vector<M>& m, const SceneObject* root) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& e : m) a.push_back(FieldCodec<M>::Write(e, root));
        return a;
    }
    static void Remap(std::vector<M>& m, const ObjectRemap& r) {
        if constexpr (requires(M & x) { FieldCodec<M>::Remap(x, r); })
            for (auto& e : m) FieldCodec<M>::Remap(e, r);
    }
};

// ---- Field lists ----------------------------------------------------------

// Collects the fields of a component or record type T.
template <class T>
class FieldList {
public:
    template <class M>
    FieldList& Field(std::string name, M T::*member) {
        using C = FieldCodec<M>;
        FieldInfo f;
        f.name = std::move(name);
        if constexpr (requires { C::kTypeName; })
            f.type = C::kTypeName;
        else
            f.type = C::kType;
        f.read = [member](void* o, const nlohmann::json& v, FieldReadContext& ctx) {
            C::Read(static_cast<T*>(o)->*member, v, ctx);
        };
        f.write = [member](const void* o, const SceneObject* root) {
            return C::Write(static_cast<const T*>(o)->*member, root);
        };
        if constexpr (requires(M & m, const ObjectRemap& r) { C::Remap(m, r); })
            f.remap = [member](void* o, const ObjectRemap& r) { C::Remap(static_cast<T*>(o)->*member, r); };
        fields_.push_back(std::move(f));
        return *this;
    }

    // The fields of a registered base type (or record base) B of T.
    template <class B>
    FieldList& Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        const std::vector<FieldInfo>* base = nullptr;
        if constexpr (FieldRecord<B>) {
            base = &FieldList<B>::Of();
        } else {
            const ComponentType* t = ComponentRegistry::Find<B>();
            if (!t) throw std::logic_error("Inherit: the base type is not registered yet");
            base = &t->fields();
        }
        for (const FieldInfo& bf : *base) {
            FieldInfo f = bf;
            auto r = bf.read;
            auto w = bf.write;
            auto m = bf.remap;
            f.read = [r](void* o, const nlohmann::json& v, FieldReadContext& ctx) {
                r(static_cast<B*>(static_cast<T*>(o)), v, ctx);
            };
            f.write = [w](const void* o, const SceneObject* root) {
                return w(static_cast<const B*>(static_cast<const T*>(o)), root);
            };
            if (m)
                f.remap = [m](void* o, const ObjectRemap& rm) { m(static_cast<B*>(static_cast<T*>(o)), rm); };
            fields_.push_back(std::move(f));
        }
        return *this;
    }

    std::vector<FieldInfo>& fields() { return fields_; }

    // The fields of a record type (built once from its DescribeFields).
    static const std::vector<FieldInfo>& Of() requires FieldRecord<T> {
        static const std::vector<FieldInfo> list = [] {
            FieldList<T> f;
            T::DescribeFields(f);
            return std::move(f.fields_);
        }();
        return list;
    }

private:
    std::vector<FieldInfo> fields_;
};

// A plain struct with `static void DescribeFields(engine::FieldList<R>&)`,
// read from a JSON object (unknown keys are errors).
template <FieldRecord R>
struct FieldCodec<R> {
    static constexpr const char* kType = "record";
    static constexpr bool kHasRefs = true;
    static void Read(R& m, const nlohmann::json& v, FieldReadContext& ctx) {
        if (!v.is_object()) fields::Fail("an object", v);
        const auto& list = FieldList<R>::Of();
        for (auto it = v.begin(); it != v.end(); ++it) {
            const FieldInfo* f = nullptr;
            for (auto& x : list)
                if (x.name == it.key()) f = &x;
            if (!f) throw FieldError("unknown field \"" + it.key() + "\"");
            PrefixedReadContext inner(ctx, "." + it.key() + ": ");
            try {
                f->read(&m, it.value(), inner);
            } catch (const FieldError& e) {
                throw FieldError("." + it.key() + ": " + e.what());
            }
        }
    }
    static nlohmann::json Write(const R& m, const SceneObject* root) {
        nlohmann::json o = nlohmann::json::object();
        for (auto& f : FieldList<R>::Of()) o[f.name] = f.write(&m, root);
        return o;
    }
    static void Remap(R& m, const ObjectRemap& r) {
        for (auto& f : FieldList<R>::Of())
            if (f.remap) f.remap(&m, r);
    }
};

template <class T>
const ComponentType& ComponentRegistry::Register(std::string name, void (*describe)(FieldList<T>&)) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    ComponentType t;
    t.name_ = std::move(name);
    t.type_ = std::type_index(typeid(T));
    if constexpr (std::is_default_constructible_v<T>)
        t.create_ = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (std::is_copy_constructible_v<T>)
        t.clone_ = [](const Component& c) {
            return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
        };
    t.toOwner_ = [](Component* c) -> void* { return static_cast<T*>(c); };
    t.toConstOwner_ = [](const Component* c) -> const void* { return static_cast<const T*>(c); };
    if (describe) {
        FieldList<T> f;
        describe(f);
        t.fields_ = std::move(f.fields());
    }
    return Add(std::move(t));
}

}  // namespace engine
