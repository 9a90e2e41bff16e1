#pragma once

// Registration of native classes, enums and functions for the scripts.
//
//   engine::LuaClass<Counter>(state, "LuaFramework.Counter")
//       .Constructor<int>()                           // Counter.New(5)
//       .Method("Add", &Counter::Add)                 // c:Add(2)
//       .Method("Twice", [](Counter& c) { return 2 * c.value; })
//       .Property("value", &Counter::value)           // c.value, c.value = 3
//       .Property("name", &Counter::name, &Counter::SetName)
//       .Static("Zero", &Counter::Zero)               // Counter.Zero()
//       .StaticProperty("count", &Counter::s_count);  // Counter.count
//   engine::LuaEnum<Mode>(state, "Mode").Value("Off", Mode::Off).Value("On", Mode::On);
//
// Engine objects (engine::Object and its subclasses) cross as handles that
// follow Ref: once the object is destroyed, every member access raises a Lua
// error naming the class, IsNull(handle) is true and native code receives a
// null pointer. Other classes cross as boxes (a copy, a shared pointer or a
// borrowed pointer, see LuaStack.h). A method registered twice under one name
// becomes an overload chosen by argument count and types.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/script/LuaStack.h"
#include "engine/script/LuaState.h"

namespace engine {

namespace script_detail {

struct Overload {
    int arity = 0;
    bool (*accepts)(lua_State*, int start) = nullptr;
    NativeFn call;
};

struct OverloadSet {
    std::string name;  // for messages: "Class.Method"
    int start = 1;     // stack index of the first argument (2 for methods)
    std::vector<Overload> overloads;
};

struct ClassInfo {
    std::string name;  // the dotted path, or the plain name of a hidden class
    std::type_index type = typeid(void);
    bool isObject = false;
    ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;  // boxes: this class's pointer to its base's
    int meta = LUA_NOREF;              // instance metatable
    int methods = LUA_NOREF;           // name -> function
    int table = LUA_NOREF;             // the class table the scripts see
    std::unordered_map<std::string, NativeFn> getters, setters, staticGetters, staticSetters;
    std::unordered_map<std::string, std::unique_ptr<OverloadSet>> sets;
};

ClassInfo& OpenClass(lua_State* L, std::type_index type, std::string_view path, bool isObject);
void SetBase(lua_State* L, ClassInfo& cls, std::type_index base, void* (*toBase)(void*));
void AddFunction(lua_State* L, ClassInfo& cls, std::string_view name, Overload overload, bool isStatic);
void AddRaw(lua_State* L, ClassInfo& cls, std::string_view name, lua_CFunction fn, bool isStatic);
void SetConstant(lua_State* L, ClassInfo& cls, std::string_view name);  // value on the top, popped
// Pushes the table at the dotted path of globals, creating missing tables.
void PushPathTable(lua_State* L, std::string_view path);
// Sets the value on the top (popped) at the dotted path, creating tables on the way.
void SetPath(lua_State* L, std::string_view path);
// Free function at a dotted path; a second one under the same path is an overload.
void AddFreeFunction(lua_State* L, std::string_view path, Overload overload);

[[noreturn]] void ThrowDestroyed(lua_State* L, int index, std::type_index type);

template <class T>
T* Self(lua_State* L) {
    T* self = IsPtr<T>(L, 1) ? ToPtr<T>(L, 1, true) : nullptr;
    if (!self) ThrowDestroyed(L, 1, typeid(T));
    return self;
}

template <class T, class P>
P SelfAs(T* self) {
    if constexpr (std::is_pointer_v<P>) {
        return self;
    } else {
        return *self;
    }
}

template <class T, class F, class P0, class... A>
Overload MakeMethod(F f, int start, std::tuple<P0, A...>*) {
    using R = typename Sig<std::decay_t<F>>::Ret;
    Overload o;
    o.arity = Arity<A...>();
    o.accepts = [](lua_State* L, int s) { return IsPtr<T>(L, 1) && Accepts<A...>(L, s); };
    o.call = [f, start](lua_State* L) -> int {
        T* self = Self<T>(L);
        auto bound = [&](A... a) -> R { return f(SelfAs<T, P0>(self), std::forward<A>(a)...); };
        return Invoke<R, A...>(L, start, bound);
    };
    return o;
}

// A member function pointer as a callable taking the object first.
template <class T, class M>
struct MemberCallable;
template <class T, class R, class C, class... A>
struct MemberCallable<T, R (C::*)(A...)> {
    static auto Make(R (C::*f)(A...)) {
        return [f](T* self, A... a) -> R { return (self->*f)(std::forward<A>(a)...); };
    }
};
template <class T, class R, class C, class... A>
struct MemberCallable<T, R (C::*)(A...) const> {
    static auto Make(R (C::*f)(A...) const) {
        return [f](T* self, A... a) -> R { return (self->*f)(std::forward<A>(a)...); };
    }
};
template <class T, class R, class C, class... A>
struct MemberCallable<T, R (C::*)(A...) noexcept> : MemberCallable<T, R (C::*)(A...)> {};
template <class T, class R, class C, class... A>
struct MemberCallable<T, R (C::*)(A...) const noexcept> : MemberCallable<T, R (C::*)(A...) const> {};

template <class T, class F>
Overload MethodOverload(F f, int start) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        auto c = MemberCallable<T, F>::Make(f);
        return MakeMethod<T>(c, start, static_cast<typename Sig<decltype(c)>::Args*>(nullptr));
    } else {
        return MakeMethod<T>(f, start, static_cast<typename Sig<std::decay_t<F>>::Args*>(nullptr));
    }
}

template <class F>
Overload StaticOverload(F f, int start) {
    using C = Caller<F>;
    Overload o;
    o.arity = C::kArity;
    o.accepts = &C::Is;
    o.call = [f, start](lua_State* L) mutable -> int { return C::Call(L, start, f); };
    return o;
}

template <class F>
Overload FreeOverload(F f) {
    if constexpr (std::is_function_v<std::remove_pointer_t<F>>) {
        return StaticOverload(+f, 1);
    } else {
        return StaticOverload(std::move(f), 1);
    }
}

}  // namespace script_detail

template <class T>
class LuaClass {
public:
    // Opens (or reopens) the class at the dotted path of globals; an empty
    // path registers it without a global table.
    LuaClass(lua_State* L, std::string_view path)
        : L_(L), cls_(script_detail::OpenClass(L, typeid(T), path, std::is_base_of_v<Object, T>)) {}
    LuaClass(LuaState& state, std::string_view path);

    // Members of B become members of T (B must be registered, or be engine::Object).
    template <class B>
    LuaClass& Base() {
        static_assert(std::is_base_of_v<B, T>, "not a base");
        script_detail::SetBase(L_, cls_, typeid(B),
                               [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
        return *this;
    }

    // T.New(args...): a new value owned by the scripts (not for engine objects,
    // which belong to their scene; give those a static factory).
    template <class... A>
    LuaClass& Constructor() {
        static_assert(!std::is_base_of_v<Object, T>,
                      "engine objects are made by factories, not by the scripts");
        auto make = [](A... a) { return std::make_shared<T>(std::forward<A>(a)...); };
        script_detail::AddFunction(L_, cls_, "New", script_detail::StaticOverload(make, 1), true);
        return *this;
    }

    // obj:Name(...): a member function of T or a base, or a callable whose
    // first parameter is T&, const T&, T* or const T*.
    template <class F>
    LuaClass& Method(std::string_view name, F f) {
        script_detail::AddFunction(L_, cls_, name, script_detail::MethodOverload<T>(f, 2), false);
        return *this;
    }
    // T.Name(...): any callable or function pointer.
    template <class F>
    LuaClass& Static(std::string_view name, F f) {
        script_detail::AddFunction(L_, cls_, name, script_detail::FreeOverload(std::move(f)), true);
        return *this;
    }
    // Plain Lua C functions (self, if any, at index 1).
    LuaClass& RawMethod(std::string_view name, lua_CFunction f) {
        script_detail::AddRaw(L_, cls_, name, f, false);
        return *this;
    }
    LuaClass& RawStatic(std::string_view name, lua_CFunction f) {
        script_detail::AddRaw(L_, cls_, name, f, true);
        return *this;
    }

    // obj.name: a data member (read and write), or a getter (member function
    // or callable taking the object) with an optional setter (member function
    // or callable taking the object and the value).
    template <class G>
    LuaClass& Property(std::string_view name, G get) {
        if constexpr (std::is_member_object_pointer_v<G>) {
            using M = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<T&>().*get)>>;
            AddGetter(name, [get](const T& self) -> const M& { return self.*get; });
            if constexpr (!std::is_const_v<std::remove_reference_t<decltype(std::declval<T&>().*get)>>)
                AddSetter(name, [get](T& self, M v) { self.*get = std::move(v); });
        } else {
            AddGetter(name, get);
        }
        return *this;
    }
    template <class G, class S>
    LuaClass& Property(std::string_view name, G get, S set) {
        AddGetter(name, get);
        AddSetter(name, set);
        return *this;
    }

    // T.name: a pointer to a static variable (read and write), or a getter
    // callable with an optional setter callable taking the value.
    template <class G>
    LuaClass& StaticProperty(std::string_view name, G get) {
        if constexpr (std::is_pointer_v<G> && !std::is_function_v<std::remove_pointer_t<G>>) {
            using M = std::remove_cv_t<std::remove_pointer_t<G>>;
            AddStaticGetter(name, [get]() -> const M& { return *get; });
            if constexpr (!std::is_const_v<std::remove_pointer_t<G>>)
                AddStaticSetter(name, [get](M v) { *get = std::move(v); });
        } else {
            AddStaticGetter(name, get);
        }
        return *this;
    }
    template <class G, class S>
    LuaClass& StaticProperty(std::string_view name, G get, S set) {
        AddStaticGetter(name, get);
        AddStaticSetter(name, set);
        return *this;
    }
    // T.name: a fixed value stored in the class table.
    template <class V>
    LuaClass& Constant(std::string_view name, const V& value) {
        engine::Push(L_, value);
        script_detail::SetConstant(L_, cls_, name);
        return *this;
    }

private:
    template <class G>
    void AddGetter(std::string_view name, G get) {
        cls_.getters[std::string(name)] = script_detail::MethodOverload<T>(get, 3).call;
    }
    template <class S>
    void AddSetter(std::string_view name, S set) {
        cls_.setters[std::string(name)] = script_detail::MethodOverload<T>(set, 3).call;
    }
    template <class G>
    void AddStaticGetter(std::string_view name, G get) {
        cls_.staticGetters[std::string(name)] = script_detail::FreeOverload(std::move(get)).call;
    }
    template <class S>
    void AddStaticSetter(std::string_view name, S set) {
        cls_.staticSetters[std::string(name)] = script_detail::StaticOverload(std::move(set), 3).call;
    }

    lua_State* L_;
    script_detail::ClassInfo& cls_;
};

// A table of named numbers at a dotted path; enum values cross as numbers.
template <class E>
class LuaEnum {
public:
    LuaEnum(lua_State* L, std::string_view path) : L_(L) {
        script_detail::PushPathTable(L, path);
        ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    LuaEnum(LuaState& state, std::string_view path);
    ~LuaEnum() { luaL_unref(L_, LUA_REGISTRYINDEX, ref_); }
    LuaEnum(const LuaEnum&) = delete;
    LuaEnum& operator=(const LuaEnum&) = delete;

    LuaEnum& Value(std::string_view name, E value) {
        lua_rawgeti(L_, LUA_REGISTRYINDEX, ref_);
        lua_pushlstring(L_, name.data(), name.size());
        engine::Push(L_, value);
        lua_rawset(L_, -3);
        lua_pop(L_, 1);
        return *this;
    }

private:
    lua_State* L_;
    int ref_;
};

template <class T>
LuaClass<T>::LuaClass(LuaState& state, std::string_view path) : LuaClass(state.L(), path) {}

template <class E>
LuaEnum<E>::LuaEnum(LuaState& state, std::string_view path) : LuaEnum(state.L(), path) {}

template <class F>
void LuaState::Function(std::string_view path, F f) {
    script_detail::AddFreeFunction(L_, path, script_detail::FreeOverload(std::move(f)));
}

}  // namespace engine
