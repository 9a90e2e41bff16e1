#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Task.h"
#include "engine/core/Value.h"

namespace engine {

// An input of a task: a literal written into the tree asset, or a variable
// of the tree that runs it (read at each use, so code around the tree can
// change it). Unset: neither, or a variable without a value. The literal is
// the authored value and never changes while the tree runs.
template <class T>
class TaskVar {
public:
    TaskVar() = default;
    TaskVar(T initial) : literal_(std::move(initial)) {}

    void SetLiteral(T value) {
        literal_ = std::move(value);
        var_.clear();
    }
    void BindTo(std::string variable) {
        var_ = std::move(variable);
        literal_.reset();
    }
    bool IsBound() const { return !var_.empty(); }
    const std::string& variableName() const { return var_; }

    // The value, or null while unset.
    const T* Get(const Task& task) const {
        if (var_.empty()) return literal_ ? &*literal_ : nullptr;
        BehaviorTree* tree = task.Owner();
        return tree ? tree->variables().GetValue<T>(var_) : nullptr;
    }
    T Or(const Task& task, T fallback) const {
        const T* v = Get(task);
        return v ? *v : std::move(fallback);
    }
    bool IsSet(const Task& task) const { return Get(task) != nullptr; }

private:
    std::optional<T> literal_;
    std::string var_;
};

// The value the tree asset declares a variable as "Any" holds.
using SharedAny = SharedValue<Value>;

// An input of any type: a literal text, number or truth value, or a tree
// variable of any type, read as a Value (nil while unset).
class TaskAny {
public:
    void SetLiteral(Value value) {
        literal_ = std::move(value);
        var_.clear();
    }
    void BindTo(std::string variable) {
        var_ = std::move(variable);
        literal_ = Value();
    }
    const std::string& variableName() const { return var_; }
    Value Get(const Task& task) const;

private:
    Value literal_;
    std::string var_;
};

// An output of a task: the tree variable a value is stored into, when the
// asset names one. The value is converted to the variable's type.
class TaskOut {
public:
    void BindTo(std::string variable) { var_ = std::move(variable); }
    bool IsSet() const { return !var_.empty(); }
    const std::string& variableName() const { return var_; }
    // Stores the value; false when unbound or the value does not fit.
    bool Store(const Task& task, const Value& value) const;

private:
    std::string var_;
};

}  // namespace engine
