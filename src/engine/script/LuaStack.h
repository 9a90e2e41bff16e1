#pragma once

// Conversions between native values and the Lua stack, used by the binder's
// generated wrappers and available to hand-written ones.
//
//   bool, integers, enums, float, double   <-> boolean / number (Lua numbers
//                                              are doubles: 64-bit integers are
//                                              exact up to 2^53)
//   std::string, std::string_view, char*   <-> string
//   engine::Value                          <-> any value (see PushValue)
//   engine::ScriptValue                    <-> any value, held by reference
//   std::function<R(A...)>                 <-> function (a Lua function becomes
//                                              a native delegate holding it; a
//                                              native one a Lua function)
//   std::vector<T>                         <-> array table
//   std::optional<T>                       <-> nil or T
//   T*, Ref<T> with T an engine::Object    <-> handle (nil when null or gone)
//   other classes: T, T&, T*, shared_ptr<T> <-> box (by value: a copy owned by
//                                              Lua; shared_ptr: shared; T*: not
//                                              owned)
//   std::tuple<...> (results only)          -> several results
//   lua_State* (arguments only)             the calling state, takes no argument

#include <array>
#include <cstdint>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TracedError.h"
#include "engine/core/Value.h"
#include "engine/script/ScriptValue.h"

namespace engine {
namespace script_detail {

struct ClassInfo;

// The userdata behind every native value the scripts hold.
struct Box {
    ClassInfo* cls = nullptr;   // null for a type that was never registered
    Ref<Object> ref;            // handles: reads as gone once the object is destroyed
    std::shared_ptr<void> ptr;  // boxes: points at an object of `type` (may not own it)
    std::type_index type = typeid(void);
    bool IsHandle() const { return ptr == nullptr; }
};

// A conversion failure of an argument; the wrappers turn it into a Lua error.
class ArgError : public std::runtime_error {
public:
    ArgError(int argIndex, const std::string& detail) : std::runtime_error(detail), index(argIndex) {}
    int index;
};

[[noreturn]] void ThrowArg(lua_State* L, int index, std::string_view expected);
std::string TypeNameAt(lua_State* L, int index);

// Our userdata at the index, or null.
Box* ToBox(lua_State* L, int index);
// Pushes a handle (nil for a null or destroyed object). The same live object
// is always the same Lua value. Its class is the registered class of its
// dynamic type, else that of `staticType`, else the plain object class.
void PushObject(lua_State* L, Object* object, std::type_index staticType);
// Pushes a box of a value of `type` (nil for a null pointer).
void PushBox(lua_State* L, std::shared_ptr<void> ptr, std::type_index type);
// The object of the box at the index viewed as `target` (through registered
// bases), or null when it is no such box.
void* CastBox(lua_State* L, int index, std::type_index target);
// The object behind a handle: null for nil and for a destroyed object;
// anything else that is no handle throws ArgError.
Object* ToObjectArg(lua_State* L, int index);
std::string ClassNameOf(lua_State* L, std::type_index type);

void PushValue(lua_State* L, const Value& value);
Value ToValue(lua_State* L, int index);

// A Lua function (C closure) that owns a native callable.
using NativeFn = std::function<int(lua_State*)>;
void PushNative(lua_State* L, NativeFn fn);

// Calls the function below its `nargs` arguments with a traceback handler;
// the results stay on the stack. A Lua error throws TracedError (the stack is
// left as it was before the function).
void ProtectedCall(lua_State* L, int nargs, int nresults);

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// Library types with a conversion of their own (everything else of class
// type crosses as a box or a handle).
template <class T>
struct IsLibraryType : std::false_type {};
template <class R, class... A>
struct IsLibraryType<std::function<R(A...)>> : std::true_type {};
template <class T, class A>
struct IsLibraryType<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsLibraryType<std::optional<T>> : std::true_type {};
template <class T>
struct IsLibraryType<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsLibraryType<Ref<T>> : std::true_type {};
template <class... T>
struct IsLibraryType<std::tuple<T...>> : std::true_type {};
template <>
struct IsLibraryType<std::string> : std::true_type {};
template <>
struct IsLibraryType<std::string_view> : std::true_type {};
template <>
struct IsLibraryType<Value> : std::true_type {};
template <>
struct IsLibraryType<ScriptValue> : std::true_type {};

template <class T>
constexpr bool kIsBoxed = std::is_class_v<T> && !IsLibraryType<T>::value;

template <class T, class = void>
struct Stack;

// Is / Get / Push for class types that are neither a known library type nor
// a handle: boxes.
template <class T>
T* ToPtr(lua_State* L, int index, bool allowNil) {
    if (lua_isnoneornil(L, index)) {
        if (allowNil) return nullptr;
        ThrowArg(L, index, ClassNameOf(L, typeid(T)));
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        Object* o = ToObjectArg(L, index);
        if (!o) {
            if (allowNil) return nullptr;
            ThrowArg(L, index, "live " + ClassNameOf(L, typeid(T)));
        }
        T* t = dynamic_cast<T*>(o);
        if (!t) ThrowArg(L, index, ClassNameOf(L, typeid(T)));
        return t;
    } else {
        void* p = CastBox(L, index, typeid(T));
        if (!p) ThrowArg(L, index, ClassNameOf(L, typeid(T)));
        return static_cast<T*>(p);
    }
}

template <class T>
bool IsPtr(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return true;
    Box* b = ToBox(L, index);
    if (!b) return false;
    if constexpr (std::is_base_of_v<Object, T>) {
        return b->IsHandle() && (!b->ref || dynamic_cast<T*>(b->ref.Get()));
    } else {
        return CastBox(L, index, typeid(T)) != nullptr;
    }
}

template <class T, class>
struct Stack {
    static_assert(std::is_class_v<T>, "this type has no Lua conversion");
    static bool Is(lua_State* L, int i) { return !lua_isnoneornil(L, i) && IsPtr<T>(L, i); }
    static T Get(lua_State* L, int i) { return *ToPtr<T>(L, i, false); }
    static int Push(lua_State* L, const T& v) {
        static_assert(!std::is_base_of_v<Object, T>, "engine objects cross as pointers or Refs");
        PushBox(L, std::make_shared<T>(v), typeid(T));
        return 1;
    }
    static int Push(lua_State* L, T&& v) {
        static_assert(!std::is_base_of_v<Object, T>, "engine objects cross as pointers or Refs");
        PushBox(L, std::make_shared<T>(std::move(v)), typeid(T));
        return 1;
    }
};

template <>
struct Stack<bool> {
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TBOOLEAN; }
    static bool Get(lua_State* L, int i) { return lua_toboolean(L, i) != 0; }
    static int Push(lua_State* L, bool v) {
        lua_pushboolean(L, v);
        return 1;
    }
};

template <class T>
struct Stack<T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
    static T Get(lua_State* L, int i) {
        if (!lua_isnumber(L, i)) ThrowArg(L, i, "number");
        lua_Number n = lua_tonumber(L, i);
        // NaN and numbers beyond 64 bits have no integer value.
        if (!(n >= -9223372036854775808.0 && n < 18446744073709551616.0))
            ThrowArg(L, i, "integer-sized number");
        if (!std::is_unsigned_v<T> && n >= 9223372036854775808.0) ThrowArg(L, i, "integer-sized number");
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(static_cast<std::underlying_type_t<T>>(static_cast<std::int64_t>(n)));
        } else if constexpr (std::is_unsigned_v<T>) {
            return static_cast<T>(n < 0 ? static_cast<std::int64_t>(n) : static_cast<std::uint64_t>(n));
        } else {
            return static_cast<T>(static_cast<std::int64_t>(n));
        }
    }
    static int Push(lua_State* L, T v) {
        if constexpr (std::is_enum_v<T>) {
            lua_pushnumber(L, static_cast<lua_Number>(static_cast<std::underlying_type_t<T>>(v)));
        } else {
            lua_pushnumber(L, static_cast<lua_Number>(v));
        }
        return 1;
    }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
    static T Get(lua_State* L, int i) {
        if (!lua_isnumber(L, i)) ThrowArg(L, i, "number");
        return static_cast<T>(lua_tonumber(L, i));
    }
    static int Push(lua_State* L, T v) {
        lua_pushnumber(L, static_cast<lua_Number>(v));
        return 1;
    }
};

template <>
struct Stack<std::string> {
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
    static std::string Get(lua_State* L, int i) {
        size_t n = 0;
        const char* s = lua_isstring(L, i) ? lua_tolstring(L, i, &n) : nullptr;
        if (!s) ThrowArg(L, i, "string");
        return std::string(s, n);
    }
    static int Push(lua_State* L, const std::string& v) {
        lua_pushlstring(L, v.data(), v.size());
        return 1;
    }
};

// Valid while the argument stays on the stack (the length of a call).
template <>
struct Stack<std::string_view> {
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
    static std::string_view Get(lua_State* L, int i) {
        size_t n = 0;
        const char* s = lua_isstring(L, i) ? lua_tolstring(L, i, &n) : nullptr;
        if (!s) ThrowArg(L, i, "string");
        return std::string_view(s, n);
    }
    static int Push(lua_State* L, std::string_view v) {
        lua_pushlstring(L, v.data(), v.size());
        return 1;
    }
};

// nil reads as a null text.
template <>
struct Stack<const char*> {
    static bool Is(lua_State* L, int i) { return lua_isnoneornil(L, i) || lua_type(L, i) == LUA_TSTRING; }
    static const char* Get(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) return nullptr;
        if (!lua_isstring(L, i)) ThrowArg(L, i, "string");
        return lua_tostring(L, i);
    }
    static int Push(lua_State* L, const char* v) {
        if (v) {
            lua_pushstring(L, v);
        } else {
            lua_pushnil(L);
        }
        return 1;
    }
};
template <>
struct Stack<char*> : Stack<const char*> {};

template <>
struct Stack<Value> {
    static bool Is(lua_State*, int) { return true; }
    static Value Get(lua_State* L, int i) { return ToValue(L, i); }
    static int Push(lua_State* L, const Value& v) {
        PushValue(L, v);
        return 1;
    }
};

template <>
struct Stack<ScriptValue> {
    static bool Is(lua_State*, int) { return true; }
    static ScriptValue Get(lua_State* L, int i) { return ScriptValue(L, i); }
    static int Push(lua_State* L, const ScriptValue& v) {
        v.Push(L);
        return 1;
    }
};

template <class T>
struct Stack<std::optional<T>> {
    static bool Is(lua_State* L, int i) { return lua_isnoneornil(L, i) || Stack<T>::Is(L, i); }
    static std::optional<T> Get(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) return std::nullopt;
        return Stack<T>::Get(L, i);
    }
    static int Push(lua_State* L, const std::optional<T>& v) {
        if (!v) {
            lua_pushnil(L);
            return 1;
        }
        return Stack<T>::Push(L, *v);
    }
};

template <class T>
struct Stack<std::vector<T>> {
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
    static std::vector<T> Get(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) ThrowArg(L, i, "table");
        int abs = i > 0 ? i : lua_gettop(L) + i + 1;
        int n = static_cast<int>(lua_objlen(L, abs));
        std::vector<T> out;
        out.reserve(static_cast<size_t>(n));
        for (int k = 1; k <= n; ++k) {
            lua_rawgeti(L, abs, k);
            try {
                out.push_back(Stack<T>::Get(L, -1));
            } catch (...) {
                lua_pop(L, 1);
                throw;
            }
            lua_pop(L, 1);
        }
        return out;
    }
    static int Push(lua_State* L, const std::vector<T>& v) {
        lua_createtable(L, static_cast<int>(v.size()), 0);
        for (size_t k = 0; k < v.size(); ++k) {
            Stack<T>::Push(L, v[k]);
            lua_rawseti(L, -2, static_cast<int>(k + 1));
        }
        return 1;
    }
};

template <class T>
struct Stack<T*, std::enable_if_t<std::is_class_v<T>>> {
    using U = std::remove_const_t<T>;
    static bool Is(lua_State* L, int i) { return IsPtr<U>(L, i); }
    static T* Get(lua_State* L, int i) { return ToPtr<U>(L, i, true); }
    static int Push(lua_State* L, T* p) {
        U* q = const_cast<U*>(p);
        if constexpr (std::is_base_of_v<Object, U>) {
            PushObject(L, q, typeid(U));
        } else if (!q) {
            lua_pushnil(L);
        } else {
            // Not owned: the native side keeps it alive.
            PushBox(L, std::shared_ptr<void>(std::shared_ptr<void>(), q), typeid(U));
        }
        return 1;
    }
};

template <class T>
struct Stack<Ref<T>> {
    static bool Is(lua_State* L, int i) { return IsPtr<T>(L, i); }
    static Ref<T> Get(lua_State* L, int i) { return Ref<T>(ToPtr<T>(L, i, true)); }
    static int Push(lua_State* L, const Ref<T>& r) {
        PushObject(L, r.Get(), typeid(T));
        return 1;
    }
};

template <class T>
struct Stack<std::shared_ptr<T>> {
    using U = std::remove_const_t<T>;
    static_assert(!std::is_base_of_v<Object, U>, "engine objects cross as pointers or Refs");
    static bool Is(lua_State* L, int i) { return IsPtr<U>(L, i); }
    static std::shared_ptr<T> Get(lua_State* L, int i) {
        U* p = ToPtr<U>(L, i, true);
        if (!p) return nullptr;
        return std::shared_ptr<T>(ToBox(L, i)->ptr, p);
    }
    static int Push(lua_State* L, const std::shared_ptr<T>& p) {
        if (!p) {
            lua_pushnil(L);
        } else {
            PushBox(L, std::const_pointer_cast<U>(p), typeid(U));
        }
        return 1;
    }
};

template <class... T>
struct Stack<std::tuple<T...>> {
    static int Push(lua_State* L, const std::tuple<T...>& v) {
        return std::apply([L](const T&... x) { return (0 + ... + Stack<std::decay_t<T>>::Push(L, x)); }, v);
    }
};

// Argument access: what is kept during a call and how it is passed on.
template <class A>
struct Arg {
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    static constexpr int kConsumes = 1;
    // Lvalue references to boxed classes bind to the boxed object itself.
    static constexpr bool kByPointer = std::is_lvalue_reference_v<A> && kIsBoxed<D>;
    using Stored = std::conditional_t<kByPointer, D*, D>;
    static bool Is(lua_State* L, int i) {
        if constexpr (kByPointer) {
            return Stack<D>::Is(L, i);
        } else {
            return Stack<D>::Is(L, i);
        }
    }
    static Stored Get(lua_State* L, int i) {
        if constexpr (kByPointer) {
            return ToPtr<D>(L, i, false);
        } else {
            return Stack<D>::Get(L, i);
        }
    }
    static decltype(auto) Use(Stored& s) {
        if constexpr (kByPointer) {
            return static_cast<A>(*s);
        } else if constexpr (std::is_lvalue_reference_v<A>) {
            return static_cast<A>(s);
        } else {
            return std::move(s);
        }
    }
};

template <>
struct Arg<lua_State*> {
    static constexpr int kConsumes = 0;
    using Stored = lua_State*;
    static bool Is(lua_State*, int) { return true; }
    static lua_State* Get(lua_State* L, int) { return L; }
    static lua_State* Use(lua_State* s) { return s; }
};

template <class... A>
constexpr std::array<int, sizeof...(A) + 1> ArgOffsets() {
    std::array<int, sizeof...(A) + 1> out{};
    int k = 0, at = 0;
    ((out[k++] = at, at += Arg<A>::kConsumes), ...);
    out[k] = at;
    return out;
}

// A reference to an engine object is pushed as its handle; a reference to
// any other value as a copy.
template <class R>
int PushResult(lua_State* L, R&& r) {
    using D = std::remove_cv_t<std::remove_reference_t<R>>;
    if constexpr (std::is_base_of_v<Object, D>) {
        PushObject(L, const_cast<D*>(&r), typeid(D));
        return 1;
    } else {
        return Stack<D>::Push(L, std::forward<R>(r));
    }
}

// Pulls the arguments from `start` on, calls f, pushes its results.
template <class R, class... A, class F, size_t... I>
int InvokeImpl(lua_State* L, int start, F& f, std::index_sequence<I...>) {
    [[maybe_unused]] constexpr auto offsets = ArgOffsets<A...>();
    (void)L;
    (void)start;
    std::tuple<typename Arg<A>::Stored...> args{Arg<A>::Get(L, start + offsets[I])...};
    (void)args;
    if constexpr (std::is_void_v<R>) {
        f(Arg<A>::Use(std::get<I>(args))...);
        return 0;
    } else {
        return PushResult<R>(L, f(Arg<A>::Use(std::get<I>(args))...));
    }
}

template <class R, class... A, class F>
int Invoke(lua_State* L, int start, F& f) {
    return InvokeImpl<R, A...>(L, start, f, std::index_sequence_for<A...>{});
}

template <class... A, size_t... I>
bool AcceptsImpl(lua_State* L, int start, std::index_sequence<I...>) {
    [[maybe_unused]] constexpr auto offsets = ArgOffsets<A...>();
    (void)L;
    (void)start;
    return (true && ... && Arg<A>::Is(L, start + offsets[I]));
}
template <class... A>
bool Accepts(lua_State* L, int start) {
    return AcceptsImpl<A...>(L, start, std::index_sequence_for<A...>{});
}
template <class... A>
constexpr int Arity() {
    return ArgOffsets<A...>()[sizeof...(A)];
}

// Signatures of callables.
template <class F>
struct Sig : Sig<decltype(&F::operator())> {};
template <class R, class... A>
struct Sig<R (*)(A...)> {
    using Ret = R;
    using Args = std::tuple<A...>;
};
template <class R, class... A>
struct Sig<R(A...)> : Sig<R (*)(A...)> {};
template <class R, class C, class... A>
struct Sig<R (C::*)(A...)> : Sig<R (*)(A...)> {};
template <class R, class C, class... A>
struct Sig<R (C::*)(A...) const> : Sig<R (*)(A...)> {};
template <class R, class C, class... A>
struct Sig<R (C::*)(A...) noexcept> : Sig<R (*)(A...)> {};
template <class R, class C, class... A>
struct Sig<R (C::*)(A...) const noexcept> : Sig<R (*)(A...)> {};
template <class R, class... A>
struct Sig<R (*)(A...) noexcept> : Sig<R (*)(A...)> {};

// Invocation of a callable whose argument tuple is known.
template <class F, class Tuple = typename Sig<std::decay_t<F>>::Args>
struct Caller;
template <class F, class... A>
struct Caller<F, std::tuple<A...>> {
    using R = typename Sig<std::decay_t<F>>::Ret;
    static int Call(lua_State* L, int start, F& f) { return Invoke<R, A...>(L, start, f); }
    static bool Is(lua_State* L, int start) { return Accepts<A...>(L, start); }
    static constexpr int kArity = Arity<A...>();
};

// A native delegate calling a Lua function.
template <class R, class... A>
std::function<R(A...)> MakeDelegate(ScriptValue fn) {
    return [fn = std::move(fn)](A... args) -> R {
        lua_State* L = fn.State();
        if (!L) throw std::runtime_error("a script delegate called after its state closed");
        int top = lua_gettop(L);
        fn.Push(L);
        (Stack<std::remove_cv_t<std::remove_reference_t<A>>>::Push(L, args), ...);
        ProtectedCall(L, static_cast<int>(sizeof...(A)), std::is_void_v<R> ? 0 : 1);
        if constexpr (std::is_void_v<R>) {
            lua_settop(L, top);
        } else {
            struct Restore {
                lua_State* L;
                int top;
                ~Restore() { lua_settop(L, top); }
            } restore{L, top};
            if constexpr (std::is_same_v<R, Value>) {
                return ToValue(L, -1);
            } else {
                if (lua_isnil(L, -1) && !Stack<std::decay_t<R>>::Is(L, -1)) return R{};
                return Stack<std::decay_t<R>>::Get(L, -1);
            }
        }
    };
}

template <class R, class... A>
struct Stack<std::function<R(A...)>> {
    using F = std::function<R(A...)>;
    static bool Is(lua_State* L, int i) { return lua_isnoneornil(L, i) || lua_isfunction(L, i); }
    static F Get(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) return nullptr;
        if (!lua_isfunction(L, i)) ThrowArg(L, i, "function");
        return MakeDelegate<R, A...>(ScriptValue(L, i));
    }
    static int Push(lua_State* L, const F& f) {
        if (!f) {
            lua_pushnil(L);
            return 1;
        }
        PushNative(L, [f](lua_State* L2) -> int {
            F copy = f;
            return Invoke<R, A...>(L2, 1, copy);
        });
        return 1;
    }
};

}  // namespace script_detail

// Public names for hand-written wrappers.
template <class T>
void Push(lua_State* L, T&& value) {
    script_detail::Stack<std::remove_cv_t<std::remove_reference_t<T>>>::Push(L, std::forward<T>(value));
}
template <class T>
T Get(lua_State* L, int index) {
    return script_detail::Stack<T>::Get(L, index);
}

}  // namespace engine
