#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Value.h"

namespace client {

// The exact identity of a handler: the object it calls and the method or
// function it calls there. Two handlers that call the same method on the same
// object are the same handler.
struct HandlerKey {
    const void* target = nullptr;
    std::string method;
    bool operator==(const HandlerKey&) const = default;
};

// A callable that takes one argument list; what it returns is ignored by the
// dispatcher.
class MyEventHandler {
public:
    using Fn = std::function<engine::Value(const engine::ValueList&)>;

    MyEventHandler() = default;
    MyEventHandler(HandlerKey key, Fn fn) : key_(std::move(key)), fn_(std::move(fn)) {}

    // A method of an object; the object must outlive its registration.
    template <class C, class R>
    static MyEventHandler Bind(C* obj, R (C::*method)(const engine::ValueList&)) {
        return MyEventHandler(KeyOf(obj, method), [obj, method](const engine::ValueList& a) -> engine::Value {
            if constexpr (std::is_void_v<R>) {
                (obj->*method)(a);
                return {};
            } else {
                return engine::Value((obj->*method)(a));
            }
        });
    }
    template <class R>
    static MyEventHandler Function(R (*fn)(const engine::ValueList&)) {
        HandlerKey key{reinterpret_cast<const void*>(fn), "function"};
        return MyEventHandler(key, [fn](const engine::ValueList& a) -> engine::Value {
            if constexpr (std::is_void_v<R>) {
                fn(a);
                return {};
            } else {
                return engine::Value(fn(a));
            }
        });
    }
    // A callable named by its owner and a tag of the owner's choosing.
    static MyEventHandler Lambda(const void* owner, std::string tag, std::function<void(const engine::ValueList&)> f) {
        return MyEventHandler(HandlerKey{owner, "lambda:" + tag}, [f = std::move(f)](const engine::ValueList& a) {
            f(a);
            return engine::Value();
        });
    }

    template <class C, class R>
    static HandlerKey KeyOf(C* obj, R (C::*method)(const engine::ValueList&)) {
        std::string m(typeid(C).name());
        m += ':';
        m.append(reinterpret_cast<const char*>(&method), sizeof method);
        return HandlerKey{static_cast<const void*>(obj), std::move(m)};
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    const HandlerKey& Key() const { return key_; }
    engine::Value operator()(const engine::ValueList& args) const { return fn_(args); }

private:
    HandlerKey key_;
    Fn fn_;
};

}  // namespace client
