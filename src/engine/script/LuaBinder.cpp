#include "engine/script/LuaBinder.h"

#include <cstdio>
#include <new>

#include "engine/script/detail/Registry.h"

namespace engine {
namespace script_detail {

namespace {

char kRegistryKey;
char kBoxMarker;

// Runs a native body; a C++ exception becomes a Lua error with the caller's
// position. Only trivially destructible locals live when lua_error unwinds.
template <class Body>
int Guarded(lua_State* L, const char* context, Body&& body) {
    {
        try {
            return body();
        } catch (const ArgError& e) {
            luaL_where(L, 1);
            if (context) {
                lua_pushfstring(L, "bad argument #%d to '%s' (%s)", e.index, context, e.what());
            } else {
                lua_pushfstring(L, "bad argument #%d (%s)", e.index, e.what());
            }
            lua_concat(L, 2);
        } catch (const std::exception& e) {
            luaL_where(L, 1);
            lua_pushstring(L, e.what());
            lua_concat(L, 2);
        }
    }
    return lua_error(L);
}

const Overload& Pick(lua_State* L, const OverloadSet& set) {
    if (set.overloads.size() == 1) return set.overloads.front();
    int n = lua_gettop(L) - set.start + 1;
    if (n < 0) n = 0;
    const Overload* first = nullptr;
    for (auto& o : set.overloads) {
        if (o.arity != n) continue;
        if (o.accepts(L, set.start)) return o;
        if (!first) first = &o;
    }
    // The closest one raises the precise conversion error (wrong self included).
    if (first) return *first;
    if (set.start == 2 && !ToBox(L, 1)) return set.overloads.front();
    throw std::runtime_error("no overload of '" + set.name + "' takes these " + std::to_string(n) +
                             " arguments");
}

int Dispatch(lua_State* L) {
    auto* set = static_cast<OverloadSet*>(lua_touserdata(L, lua_upvalueindex(1)));
    return Guarded(L, set->name.c_str(), [&] { return Pick(L, *set).call(L); });
}

int CallNativeFn(lua_State* L) {
    auto* fn = static_cast<NativeFn*>(lua_touserdata(L, lua_upvalueindex(1)));
    return Guarded(L, nullptr, [&] { return (*fn)(L); });
}

int NativeFnGc(lua_State* L) {
    static_cast<NativeFn*>(lua_touserdata(L, 1))->~NativeFn();
    return 0;
}

int BoxGc(lua_State* L) {
    if (Box* b = ToBox(L, 1)) b->~Box();
    return 0;
}

int BoxToString(lua_State* L) {
    Box* b = ToBox(L, 1);
    if (!b) return 0;
    const char* cls = b->cls ? b->cls->name.c_str() : "native";
    if (b->IsHandle()) {
        if (Object* o = b->ref.Get()) {
            std::string text = o->ToString();
            lua_pushfstring(L, "%s: %s", cls, text.c_str());
        } else {
            lua_pushfstring(L, "%s: destroyed", cls);
        }
    } else {
        lua_pushfstring(L, "%s: %p", cls, b->ptr.get());
    }
    return 1;
}

int BoxEq(lua_State* L) {
    Box* a = ToBox(L, 1);
    Box* b = ToBox(L, 2);
    bool eq =
        a && b &&
        (a->IsHandle() ? (b->IsHandle() && a->ref.Get() == b->ref.Get()) : a->ptr.get() == b->ptr.get());
    lua_pushboolean(L, eq);
    return 1;
}

int InstanceIndex(lua_State* L) {
    Box* b = ToBox(L, 1);
    if (!b || !b->cls || lua_type(L, 2) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    size_t n = 0;
    const char* k = lua_tolstring(L, 2, &n);
    std::string key(k, n);
    for (ClassInfo* c = b->cls; c; c = c->base) {
        auto it = c->getters.find(key);
        if (it != c->getters.end()) {
            NativeFn* getter = &it->second;
            key.clear();
            return Guarded(L, nullptr, [&] { return (*getter)(L); });
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, c->methods);
        lua_pushvalue(L, 2);
        lua_rawget(L, -2);
        if (!lua_isnil(L, -1)) return 1;
        lua_pop(L, 2);
    }
    lua_pushnil(L);
    return 1;
}

int InstanceNewIndex(lua_State* L) {
    Box* b = ToBox(L, 1);
    return Guarded(L, nullptr, [&]() -> int {
        if (!b || !b->cls || lua_type(L, 2) != LUA_TSTRING)
            throw std::runtime_error("cannot set a field of this value");
        std::string key = lua_tostring(L, 2);
        bool readOnly = false;
        for (ClassInfo* c = b->cls; c; c = c->base) {
            auto it = c->setters.find(key);
            if (it != c->setters.end()) return it->second(L);
            readOnly = readOnly || c->getters.count(key);
        }
        if (readOnly)
            throw std::runtime_error("the property '" + key + "' of " + b->cls->name + " is read-only");
        throw std::runtime_error(b->cls->name + " has no property '" + key + "'");
    });
}

int ClassIndex(lua_State* L) {
    auto* cls = static_cast<ClassInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    if (lua_type(L, 2) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    std::string key = lua_tostring(L, 2);
    for (ClassInfo* c = cls; c; c = c->base) {
        auto it = c->staticGetters.find(key);
        if (it != c->staticGetters.end()) {
            NativeFn* getter = &it->second;
            key.clear();
            return Guarded(L, nullptr, [&] { return (*getter)(L); });
        }
        if (c != cls && c->table != LUA_NOREF) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, c->table);
            lua_pushvalue(L, 2);
            lua_rawget(L, -2);
            if (!lua_isnil(L, -1)) return 1;
            lua_pop(L, 2);
        }
    }
    lua_pushnil(L);
    return 1;
}

int ClassNewIndex(lua_State* L) {
    auto* cls = static_cast<ClassInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    if (lua_type(L, 2) == LUA_TSTRING) {
        std::string key = lua_tostring(L, 2);
        for (ClassInfo* c = cls; c; c = c->base) {
            auto it = c->staticSetters.find(key);
            if (it != c->staticSetters.end()) {
                NativeFn* setter = &it->second;
                key.clear();
                return Guarded(L, nullptr, [&] { return (*setter)(L); });
            }
            if (c->staticGetters.count(key)) {
                std::string message = "the property '" + key + "' of " + cls->name + " is read-only";
                key.clear();
                return Guarded(L, nullptr, [&]() -> int { throw std::runtime_error(message); });
            }
        }
    }
    // Scripts may add their own fields to a class table.
    lua_rawset(L, 1);
    return 0;
}

void SetFn(lua_State* L, const char* name, lua_CFunction fn) {
    lua_pushcfunction(L, fn);
    lua_setfield(L, -2, name);
}

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        parts.push_back(
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

}  // namespace

Registry* RegistryOf(lua_State* L) {
    lua_pushlightuserdata(L, &kRegistryKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* r = static_cast<Registry*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return r;
}

void InstallRegistry(lua_State* L, Registry* r) {
    lua_pushlightuserdata(L, &kRegistryKey);
    lua_pushlightuserdata(L, r);
    lua_rawset(L, LUA_REGISTRYINDEX);

    lua_newtable(L);
    lua_newtable(L);
    lua_pushstring(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    r->handles = luaL_ref(L, LUA_REGISTRYINDEX);

    lua_newtable(L);
    lua_pushlightuserdata(L, &kBoxMarker);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    SetFn(L, "__gc", BoxGc);
    SetFn(L, "__tostring", BoxToString);
    SetFn(L, "__eq", BoxEq);
    r->opaqueMeta = luaL_ref(L, LUA_REGISTRYINDEX);

    lua_newtable(L);
    SetFn(L, "__gc", NativeFnGc);
    r->fnMeta = luaL_ref(L, LUA_REGISTRYINDEX);

    r->objectClass = &OpenClass(L, typeid(Object), "", true);
    r->objectClass->name = "Object";
}

std::string TypeNameAt(lua_State* L, int index) {
    if (Box* b = ToBox(L, index)) {
        if (b->IsHandle() && !b->ref) return "destroyed " + (b->cls ? b->cls->name : std::string("object"));
        return b->cls ? b->cls->name : std::string("native value");
    }
    return luaL_typename(L, index);
}

void ThrowArg(lua_State* L, int index, std::string_view expected) {
    throw ArgError(index, std::string(expected) + " expected, got " + TypeNameAt(L, index));
}

void ThrowDestroyed(lua_State* L, int index, std::type_index type) {
    Box* b = ToBox(L, index);
    if (b && b->IsHandle() && !b->ref)
        throw std::runtime_error("attempt to use a destroyed " +
                                 (b->cls ? b->cls->name : ClassNameOf(L, type)));
    throw ArgError(index, ClassNameOf(L, type) + " expected as self, got " + TypeNameAt(L, index) +
                              " (call methods with ':')");
}

Box* ToBox(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA) return nullptr;
    if (!lua_getmetatable(L, index)) return nullptr;
    lua_pushlightuserdata(L, &kBoxMarker);
    lua_rawget(L, -2);
    bool ours = lua_toboolean(L, -1) != 0;
    lua_pop(L, 2);
    return ours ? static_cast<Box*>(lua_touserdata(L, index)) : nullptr;
}

namespace {
ClassInfo* FindClass(Registry* r, std::type_index type) {
    auto it = r->classes.find(type);
    return it == r->classes.end() ? nullptr : it->second.get();
}
bool Derives(const ClassInfo* cls, const ClassInfo* base) {
    for (const ClassInfo* c = cls; c; c = c->base)
        if (c == base) return true;
    return false;
}
}  // namespace

void PushObject(lua_State* L, Object* o, std::type_index staticType) {
    if (!o || !o->IsAlive()) {
        lua_pushnil(L);
        return;
    }
    Registry* r = RegistryOf(L);
    ClassInfo* cls = FindClass(r, typeid(*o));
    if (!cls) cls = FindClass(r, staticType);
    if (!cls) cls = r->objectClass;

    lua_rawgeti(L, LUA_REGISTRYINDEX, r->handles);
    lua_pushnumber(L, static_cast<lua_Number>(o->GetInstanceID()));
    lua_rawget(L, -2);
    if (Box* b = ToBox(L, -1); b && b->ref.Get() == o) {
        if (cls != b->cls && Derives(cls, b->cls)) {
            b->cls = cls;
            lua_rawgeti(L, LUA_REGISTRYINDEX, cls->meta);
            lua_setmetatable(L, -2);
        }
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    Box* b = new (lua_newuserdata(L, sizeof(Box))) Box();
    b->cls = cls;
    b->ref = Ref<Object>(o);
    b->type = typeid(*o);
    lua_rawgeti(L, LUA_REGISTRYINDEX, cls->meta);
    lua_setmetatable(L, -2);
    lua_pushnumber(L, static_cast<lua_Number>(o->GetInstanceID()));
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

void PushBox(lua_State* L, std::shared_ptr<void> ptr, std::type_index type) {
    if (!ptr) {
        lua_pushnil(L);
        return;
    }
    Registry* r = RegistryOf(L);
    ClassInfo* cls = FindClass(r, type);
    Box* b = new (lua_newuserdata(L, sizeof(Box))) Box();
    b->cls = cls;
    b->ptr = std::move(ptr);
    b->type = type;
    lua_rawgeti(L, LUA_REGISTRYINDEX, cls ? cls->meta : r->opaqueMeta);
    lua_setmetatable(L, -2);
}

void* CastBox(lua_State* L, int index, std::type_index target) {
    Box* b = ToBox(L, index);
    if (!b || b->IsHandle()) return nullptr;
    void* p = b->ptr.get();
    if (b->type == target) return p;
    for (ClassInfo* c = b->cls; c && c->base && c->toBase; c = c->base) {
        p = c->toBase(p);
        if (c->base->type == target) return p;
    }
    return nullptr;
}

Object* ToObjectArg(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return nullptr;
    Box* b = ToBox(L, index);
    if (!b || !b->IsHandle()) ThrowArg(L, index, "engine object");
    return b->ref.Get();
}

std::string ClassNameOf(lua_State* L, std::type_index type) {
    if (Registry* r = RegistryOf(L))
        if (ClassInfo* c = FindClass(r, type)) return c->name;
    return type.name();
}

void PushValue(lua_State* L, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Nil:
            lua_pushnil(L);
            break;
        case Value::Kind::Bool:
            lua_pushboolean(L, v.AsBool());
            break;
        case Value::Kind::Int:
        case Value::Kind::Long:
        case Value::Kind::Float:
        case Value::Kind::Double:
            lua_pushnumber(L, v.AsNumber());
            break;
        case Value::Kind::String:
            lua_pushlstring(L, v.AsString().data(), v.AsString().size());
            break;
        case Value::Kind::Object:
            PushObject(L, v.AsObject(), typeid(Object));
            break;
        case Value::Kind::Native: {
            const Value::NativeBox* box = v.AsNativeBox();
            if (box->type == typeid(ScriptValue)) {
                static_cast<const ScriptValue*>(box->ptr.get())->Push(L);
            } else {
                PushBox(L, box->ptr, box->type);
            }
            break;
        }
    }
}

Value ToValue(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return Value();
        case LUA_TBOOLEAN:
            return Value(lua_toboolean(L, index) != 0);
        case LUA_TNUMBER:
            return Value(static_cast<double>(lua_tonumber(L, index)));
        case LUA_TSTRING: {
            size_t n = 0;
            const char* s = lua_tolstring(L, index, &n);
            return Value(std::string(s, n));
        }
        default:
            break;
    }
    if (Box* b = ToBox(L, index)) {
        if (b->IsHandle()) return Value(b->ref.Get());
        return Value::FromNativeBox(Value::NativeBox{b->ptr, b->type});
    }
    return Value::Native(std::make_shared<ScriptValue>(L, index));
}

void PushNative(lua_State* L, NativeFn fn) {
    Registry* r = RegistryOf(L);
    new (lua_newuserdata(L, sizeof(NativeFn))) NativeFn(std::move(fn));
    lua_rawgeti(L, LUA_REGISTRYINDEX, r->fnMeta);
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, CallNativeFn, 1);
}

namespace {
int TracebackHandler(lua_State* L) {
    if (!lua_isstring(L, 1)) {
        if (!luaL_callmeta(L, 1, "__tostring") || !lua_isstring(L, -1))
            lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        lua_replace(L, 1);
        lua_settop(L, 1);
    }
    luaL_traceback(L, L, nullptr, 1);
    if (Registry* r = RegistryOf(L)) r->lastTrace = lua_tostring(L, -1);
    lua_pop(L, 1);
    return 1;
}
}  // namespace

void ProtectedCall(lua_State* L, int nargs, int nresults) {
    int fn = lua_gettop(L) - nargs;
    lua_pushcfunction(L, TracebackHandler);
    lua_insert(L, fn);
    Registry* r = RegistryOf(L);
    if (r) r->lastTrace.clear();
    int rc = lua_pcall(L, nargs, nresults, fn);
    lua_remove(L, fn);
    if (rc == 0) return;
    std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : "(error object is not a string)";
    lua_pop(L, 1);
    std::string trace = r ? r->lastTrace : std::string();
    if (rc == LUA_ERRMEM) message = "not enough memory";
    throw TracedError(message, trace);
}

ClassInfo& OpenClass(lua_State* L, std::type_index type, std::string_view path, bool isObject) {
    Registry* r = RegistryOf(L);
    if (!r) throw std::logic_error("classes are registered on a LuaState");
    if (ClassInfo* existing = FindClass(r, type)) return *existing;
    auto owned = std::make_unique<ClassInfo>();
    ClassInfo* cls = owned.get();
    r->classes.emplace(type, std::move(owned));
    cls->name = path.empty() ? std::string(type.name()) : std::string(path);
    cls->type = type;
    cls->isObject = isObject;
    if (isObject && type != typeid(Object)) cls->base = r->objectClass;

    lua_newtable(L);
    cls->methods = luaL_ref(L, LUA_REGISTRYINDEX);

    lua_newtable(L);
    lua_pushlightuserdata(L, &kBoxMarker);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    SetFn(L, "__index", InstanceIndex);
    SetFn(L, "__newindex", InstanceNewIndex);
    SetFn(L, "__gc", BoxGc);
    SetFn(L, "__tostring", BoxToString);
    SetFn(L, "__eq", BoxEq);
    cls->meta = luaL_ref(L, LUA_REGISTRYINDEX);

    if (path.empty()) {
        lua_newtable(L);
    } else {
        PushPathTable(L, path);
    }
    lua_newtable(L);
    lua_pushlightuserdata(L, cls);
    lua_pushcclosure(L, ClassIndex, 1);
    lua_setfield(L, -2, "__index");
    lua_pushlightuserdata(L, cls);
    lua_pushcclosure(L, ClassNewIndex, 1);
    lua_setfield(L, -2, "__newindex");
    lua_setmetatable(L, -2);
    cls->table = luaL_ref(L, LUA_REGISTRYINDEX);
    return *cls;
}

void SetBase(lua_State* L, ClassInfo& cls, std::type_index base, void* (*toBase)(void*)) {
    Registry* r = RegistryOf(L);
    ClassInfo* b = FindClass(r, base);
    if (!b) throw std::logic_error("the base class of " + cls.name + " is not registered");
    cls.base = b;
    cls.toBase = toBase;
}

void AddFunction(lua_State* L, ClassInfo& cls, std::string_view name, Overload overload, bool isStatic) {
    std::string key = (isStatic ? "." : ":") + std::string(name);
    auto& set = cls.sets[key];
    if (!set) {
        set = std::make_unique<OverloadSet>();
        set->name = cls.name + key;
        set->start = isStatic ? 1 : 2;
        lua_rawgeti(L, LUA_REGISTRYINDEX, isStatic ? cls.table : cls.methods);
        lua_pushlstring(L, name.data(), name.size());
        lua_pushlightuserdata(L, set.get());
        lua_pushcclosure(L, Dispatch, 1);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
    set->overloads.push_back(std::move(overload));
}

void AddRaw(lua_State* L, ClassInfo& cls, std::string_view name, lua_CFunction fn, bool isStatic) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, isStatic ? cls.table : cls.methods);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushcfunction(L, fn);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void SetConstant(lua_State* L, ClassInfo& cls, std::string_view name) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, cls.table);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

void PushPathTable(lua_State* L, std::string_view path) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    for (std::string_view part : SplitPath(path)) {
        std::string key(part);
        lua_getfield(L, -1, key.c_str());
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            lua_setfield(L, -3, key.c_str());
        }
        lua_remove(L, -2);
    }
}

void SetPath(lua_State* L, std::string_view path) {
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) {
        lua_pushvalue(L, LUA_GLOBALSINDEX);
    } else {
        PushPathTable(L, path.substr(0, dot));
    }
    std::string last(dot == std::string_view::npos ? path : path.substr(dot + 1));
    lua_insert(L, -2);
    lua_setfield(L, -2, last.c_str());
    lua_pop(L, 1);
}

void AddFreeFunction(lua_State* L, std::string_view path, Overload overload) {
    Registry* r = RegistryOf(L);
    if (!r) throw std::logic_error("functions are registered on a LuaState");
    auto& set = r->freeFunctions[std::string(path)];
    if (!set) {
        set = std::make_unique<OverloadSet>();
        set->name = std::string(path);
        set->start = 1;
        lua_pushlightuserdata(L, set.get());
        lua_pushcclosure(L, Dispatch, 1);
        SetPath(L, path);
    }
    set->overloads.push_back(std::move(overload));
}

}  // namespace script_detail
}  // namespace engine
