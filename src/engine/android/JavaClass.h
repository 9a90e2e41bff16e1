#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/android/JavaSide.h"

namespace engine::android {

// A handle on a Java class of the app, bound by name. Static calls by
// method name with text, int, bool and long answers; a Java exception comes
// back as JavaException. Every call is recorded by the Java side.
class JavaClass {
public:
    // None when the Java side has no class of that name.
    static std::unique_ptr<JavaClass> Bind(const std::string& className);

    const std::string& name() const { return name_; }

    // Texts as std::string, whatever form they come in.
    template <class T>
    static JavaValue Arg(T&& v) {
        if constexpr (std::is_convertible_v<T, std::string>) {
            return JavaValue(std::string(std::forward<T>(v)));
        } else {
            return JavaValue(std::forward<T>(v));
        }
    }

    template <class... A>
    std::string CallStaticString(const std::string& method, A&&... args) {
        return std::get<std::string>(Call(method, {Arg(std::forward<A>(args))...}, 1));
    }
    template <class... A>
    std::int32_t CallStaticInt(const std::string& method, A&&... args) {
        return std::get<std::int32_t>(Call(method, {Arg(std::forward<A>(args))...}, 2));
    }
    template <class... A>
    std::int64_t CallStaticLong(const std::string& method, A&&... args) {
        return std::get<std::int64_t>(Call(method, {Arg(std::forward<A>(args))...}, 3));
    }
    template <class... A>
    bool CallStaticBool(const std::string& method, A&&... args) {
        return std::get<bool>(Call(method, {Arg(std::forward<A>(args))...}, 4));
    }
    template <class... A>
    void CallStatic(const std::string& method, A&&... args) {
        Call(method, {Arg(std::forward<A>(args))...}, 0);
    }

    // Gives the binding back; later calls throw.
    void Dispose() { disposed_ = true; }
    bool disposed() const { return disposed_; }

private:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    JavaValue Call(const std::string& method, const std::vector<JavaValue>& args, int expected);

    std::string name_;
    bool disposed_ = false;
};

}  // namespace engine::android
