/*
 * Converts, prints and compares a dynamically typed value by switching on its kind. The kind is
 * the index of the variant's active member, so the Kind enum and the variant's type list must stay
 * in the same order. AsLong is the base of the numeric reads: AsInt narrows its result, and
 * AsNumber falls back on it for anything but floating point.
 */
#include "engine/core/Value.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
// AsString returns a reference, so the empty text has to outlive the call.
const std::string kEmpty;

// The type of f decides the digits: 0.1f prints as "0.1", but widened to double first it would
// print as "0.10000000149011612". NaN and the infinities are handled before to_chars, which spells
// them differently.
template <class F>
std::string ShortestText(F f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}
}  // namespace

bool Value::AsBool() const {
    switch (kind()) {
        case Kind::Nil:
            return false;
        case Kind::Bool:
            return std::get<bool>(v_);
        case Kind::Object:
            return AsObject() != nullptr;
        default:
            // Zero and the empty text count as true here.
            return true;
    }
}

std::int32_t Value::AsInt() const {
    // Keeps the low 32 bits of a larger value: 4294967301 becomes 5.
    return static_cast<std::int32_t>(AsLong());
}

std::int64_t Value::AsLong() const {
    switch (kind()) {
        case Kind::Bool:
            return std::get<bool>(v_) ? 1 : 0;
        case Kind::Int:
            return std::get<std::int32_t>(v_);
        case Kind::Long:
            return std::get<std::int64_t>(v_);
        case Kind::Float:
            // The fraction is cut towards zero, so -2.7 gives -2.
            return static_cast<std::int64_t>(std::get<float>(v_));
        case Kind::Double:
            return static_cast<std::int64_t>(std::get<double>(v_));
        default:
            // Text is not parsed: the string "12" reads as 0.
            return 0;
    }
}

double Value::AsNumber() const {
    switch (kind()) {
        case Kind::Float:
            return std::get<float>(v_);
        case Kind::Double:
            return std::get<double>(v_);
        default:
            return static_cast<double>(AsLong());
    }
}

const std::string& Value::AsString() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return kEmpty;
}

engine::Object* Value::AsObject() const {
    if (auto* r = std::get_if<Ref<engine::Object>>(&v_)) return r->Get();
    return nullptr;
}

std::string Value::ToString() const {
    switch (kind()) {
        case Kind::Nil:
            return {};
        case Kind::Bool:
            return std::get<bool>(v_) ? "True" : "False";
        case Kind::Int:
            return std::to_string(std::get<std::int32_t>(v_));
        case Kind::Long:
            return std::to_string(std::get<std::int64_t>(v_));
        case Kind::Float:
            return ShortestText(std::get<float>(v_));
        case Kind::Double:
            return ShortestText(std::get<double>(v_));
        case Kind::String:
            return std::get<std::string>(v_);
        case Kind::Object:
            // An object reference that yields null prints "null", unlike nil, which prints
            // nothing.
            return AsObject() ? AsObject()->ToString() : "null";
        case Kind::Native:
            return std::get<NativeBox>(v_).type.name();
    }
    return {};
}

bool Value::operator==(const Value& o) const {
    // Numbers compare by value across kinds, so Int 1 equals Double 1.0. Bool is not a number
    // here, so true and 1 differ by kind below.
    if (IsNumber() && o.IsNumber()) return AsNumber() == o.AsNumber();
    if (kind() != o.kind()) return false;
    switch (kind()) {
        case Kind::Nil:
            return true;
        case Kind::Bool:
            return std::get<bool>(v_) == std::get<bool>(o.v_);
        case Kind::String:
            return AsString() == o.AsString();
        case Kind::Object:
            // Identity, not content: two values are equal when they refer to the same object.
            return AsObject() == o.AsObject();
        case Kind::Native:
            return std::get<NativeBox>(v_).ptr == std::get<NativeBox>(o.v_).ptr;
        default:
            return false;
    }
}

}  // namespace engine
