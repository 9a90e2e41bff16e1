#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Value.h"

namespace engine {

// A handler of a tree event taking 0 to 3 values. It is heard only for
// events sent with as many values. Two handlers are the same when they have
// the same owner, tag and number of values.
class TreeEventHandler {
public:
    using Fn0 = std::function<void()>;
    using Fn1 = std::function<void(const Value&)>;
    using Fn2 = std::function<void(const Value&, const Value&)>;
    using Fn3 = std::function<void(const Value&, const Value&, const Value&)>;

    TreeEventHandler() = default;
    TreeEventHandler(const void* owner, std::string tag, Fn0 fn)
        : owner_(owner), tag_(std::move(tag)), fn_(std::move(fn)) {}
    TreeEventHandler(const void* owner, std::string tag, Fn1 fn)
        : owner_(owner), tag_(std::move(tag)), fn_(std::move(fn)) {}
    TreeEventHandler(const void* owner, std::string tag, Fn2 fn)
        : owner_(owner), tag_(std::move(tag)), fn_(std::move(fn)) {}
    TreeEventHandler(const void* owner, std::string tag, Fn3 fn)
        : owner_(owner), tag_(std::move(tag)), fn_(std::move(fn)) {}

    // The number of values it takes; -1 for an empty handler.
    int arity() const { return static_cast<int>(fn_.index()) - 1; }
    explicit operator bool() const { return arity() >= 0; }
    bool SameAs(const TreeEventHandler& o) const {
        return owner_ == o.owner_ && tag_ == o.tag_ && arity() == o.arity();
    }
    const void* owner() const { return owner_; }
    const std::string& tag() const { return tag_; }

    // Calls it with the first arity() values.
    void Invoke(const Value* values) const {
        switch (fn_.index()) {
            case 1:
                std::get<1>(fn_)();
                break;
            case 2:
                std::get<2>(fn_)(values[0]);
                break;
            case 3:
                std::get<3>(fn_)(values[0], values[1]);
                break;
            case 4:
                std::get<4>(fn_)(values[0], values[1], values[2]);
                break;
            default:
                break;
        }
    }

private:
    const void* owner_ = nullptr;
    std::string tag_;
    std::variant<std::monostate, Fn0, Fn1, Fn2, Fn3> fn_;
};

}  // namespace engine
