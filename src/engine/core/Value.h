#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A dynamically typed value: event arguments, formatter arguments and the
// values that cross into and out of the scripts.
class Value {
public:
    enum class Kind { Nil, Bool, Int, Long, Float, Double, String, Object, Native };

    struct NativeBox {
        std::shared_ptr<void> ptr;
        std::type_index type;
    };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Value(T n) {
        if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
            v_ = static_cast<std::int32_t>(n);
        } else {
            v_ = static_cast<std::int64_t>(n);
        }
    }
    Value(float f) : v_(f) {}
    Value(double d) : v_(d) {}
    // A null pointer is the nil value, as a null text is "no message".
    Value(const char* s) {
        if (s) v_ = std::string(s);
    }
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    template <class T, std::enable_if_t<std::is_base_of_v<engine::Object, T>, int> = 0>
    Value(T* obj) {
        if (obj) v_ = Ref<engine::Object>(obj);
    }
    template <class T, std::enable_if_t<std::is_base_of_v<engine::Object, T>, int> = 0>
    Value(const Ref<T>& obj) {
        if (obj) v_ = Ref<engine::Object>(obj.Get());
    }

    // Any other native value, held by shared pointer and read back by type.
    template <class T>
    static Value Native(std::shared_ptr<T> p) {
        Value v;
        if (p) v.v_ = NativeBox{std::static_pointer_cast<void>(p), std::type_index(typeid(T))};
        return v;
    }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsNil() const { return kind() == Kind::Nil; }
    bool IsNumber() const {
        auto k = kind();
        return k == Kind::Int || k == Kind::Long || k == Kind::Float || k == Kind::Double;
    }
    bool IsString() const { return kind() == Kind::String; }

    bool AsBool() const;  // nil and false read as false, every other value as true
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    double AsNumber() const;
    const std::string& AsString() const;  // empty text for a non-text
    engine::Object* AsObject() const;
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(AsObject());
    }
    template <class T>
    std::shared_ptr<T> AsNative() const {
        if (auto* b = std::get_if<NativeBox>(&v_); b && b->type == std::type_index(typeid(T)))
            return std::static_pointer_cast<T>(b->ptr);
        return nullptr;
    }

    // The boxed native value itself, or null for any other kind; the script
    // binding passes boxes through without knowing their type.
    const NativeBox* AsNativeBox() const { return std::get_if<NativeBox>(&v_); }
    static Value FromNativeBox(NativeBox box) {
        Value v;
        if (box.ptr) v.v_ = std::move(box);
        return v;
    }

    // The value's own text conversion: "True"/"False", numbers as shortest
    // round-trip text, objects by their name, nil as the empty text.
    std::string ToString() const;

    bool operator==(const Value& o) const;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                 Ref<engine::Object>, NativeBox>
        v_;
};

using ValueList = std::vector<Value>;

}  // namespace engine
