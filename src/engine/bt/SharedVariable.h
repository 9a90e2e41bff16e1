#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

// A named value that the tasks of a tree and the code around it share. A
// variable may exist without a value (unset); a set value may itself be
// empty (an object reference to nothing).
class SharedVariable {
public:
    explicit SharedVariable(std::string name) : name_(std::move(name)) {}
    virtual ~SharedVariable() = default;

    const std::string& name() const { return name_; }
    virtual bool IsSet() const = 0;
    virtual void Unset() = 0;
    virtual std::type_index valueType() const = 0;
    // A variable of the same name, type and value.
    virtual std::unique_ptr<SharedVariable> Clone() const = 0;

private:
    std::string name_;
};

// A shared variable holding a value of T.
template <class T>
class SharedValue final : public SharedVariable {
public:
    using ValueType = T;

    explicit SharedValue(std::string name = {}) : SharedVariable(std::move(name)) {}
    SharedValue(std::string name, T value) : SharedVariable(std::move(name)), value_(std::move(value)) {}

    bool IsSet() const override { return value_.has_value(); }
    void Unset() override { value_.reset(); }
    std::type_index valueType() const override { return typeid(T); }
    std::unique_ptr<SharedVariable> Clone() const override { return std::make_unique<SharedValue>(*this); }

    // Null while unset.
    const T* Get() const { return value_ ? &*value_ : nullptr; }
    T* Get() { return value_ ? &*value_ : nullptr; }
    T GetOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    void Set(T value) { value_ = std::move(value); }

private:
    std::optional<T> value_;
};

using SharedString = SharedValue<std::string>;
using SharedBool = SharedValue<bool>;
using SharedInt = SharedValue<std::int32_t>;
using SharedFloat = SharedValue<float>;
using SharedVector3 = SharedValue<Vector3>;
// A scene object, component or asset; reads as empty once it is destroyed.
using SharedObject = SharedValue<Ref<Object>>;
// A callback taking one object, which the scripts or the game hand a task.
using SharedSystemAction = SharedValue<std::function<void(Object*)>>;

// The variables of a tree by name, each of one type. Setting a value of
// another type replaces the variable.
class SharedVariables {
public:
    SharedVariables() = default;
    SharedVariables(const SharedVariables& other) { CopyFrom(other); }
    SharedVariables& operator=(const SharedVariables& other) {
        if (this != &other) {
            vars_.clear();
            CopyFrom(other);
        }
        return *this;
    }
    SharedVariables(SharedVariables&&) = default;
    SharedVariables& operator=(SharedVariables&&) = default;

    // The variable of that name, or null.
    SharedVariable* Find(std::string_view name) const {
        auto it = vars_.find(name);
        return it == vars_.end() ? nullptr : it->second.get();
    }
    // The variable of that name when it holds a T, or null.
    template <class T>
    SharedValue<T>* FindAs(std::string_view name) const {
        return dynamic_cast<SharedValue<T>*>(Find(name));
    }
    // The value when the variable exists, holds a T and is set; else null.
    template <class T>
    const T* GetValue(std::string_view name) const {
        auto* v = FindAs<T>(name);
        return v ? v->Get() : nullptr;
    }
    // Sets the value, making the variable (or replacing one of another type).
    template <class T>
    void SetValue(std::string_view name, T value) {
        if (auto* v = FindAs<T>(name)) {
            v->Set(std::move(value));
            return;
        }
        vars_[std::string(name)] = std::make_unique<SharedValue<T>>(std::string(name), std::move(value));
    }
    // Adds a copy of the variable, replacing one of the same name.
    void Put(const SharedVariable& variable) { vars_[variable.name()] = variable.Clone(); }
    // Copies every variable of `other` over those of the same names.
    void Merge(const SharedVariables& other) {
        for (const auto& [name, v] : other.vars_) vars_[name] = v->Clone();
    }
    bool Remove(std::string_view name) {
        auto it = vars_.find(name);
        if (it == vars_.end()) return false;
        vars_.erase(it);
        return true;
    }
    size_t size() const { return vars_.size(); }

private:
    void CopyFrom(const SharedVariables& other) {
        for (const auto& [name, v] : other.vars_) vars_[name] = v->Clone();
    }
    std::map<std::string, std::unique_ptr<SharedVariable>, std::less<>> vars_;
};

}  // namespace engine
