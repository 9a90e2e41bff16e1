/*
 * Publishes the Util helpers to scripts as the class "LuaFramework.Util". Entries whose C++
 * signature fits are bound directly; lambdas adapt the others, turning an object into its
 * transform or the reverse, unwrapping ScriptVec3, or handing over the calling Lua state. The four
 * calls with a variable number of arguments read the Lua stack themselves and run inside Guard,
 * which turns exceptions into Lua errors. The beam and screen values are Util's own statics, so a
 * script that assigns one changes what the C++ side reads as well.
 */
#include <lua.hpp>

#include "effects/LoopMove.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlDocument.h"
#include "engine/render/Animation.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UITexture.h"
#include "foundation/util/ScriptVectors.h"
#include "startup/core/Util.h"
#include "ui/panels/ClickOutsideDetector.h"

namespace client {
namespace {

using engine::ValueList;

// Runs a hand-written binding body; a C++ failure becomes a Lua error once
// nothing with a destructor is left on this frame.
template <class Body>
int Guard(lua_State* L, Body&& body) {
    {
        // The body's result is the lua_CFunction result count, so a body must return exactly as
        // many as it has pushed.
        try {
            return body();
        } catch (const std::exception& e) {
            // Lua makes its own copy of the text, which matters because e is destroyed when the
            // handler ends, before lua_error picks the message up from the top of the stack.
            lua_pushstring(L, e.what());
        }
    }
    // lua_error does not return; the return statement only satisfies the int signature.
    return lua_error(L);
}

// Collects the stack values from first up to the top, in call order. When first lies beyond the
// top the loop does not run and the list is empty, so a call without extra arguments needs no
// special case. With four arguments and first = 3, the list holds arguments 3 and 4.
ValueList ArgsFrom(lua_State* L, int first) {
    ValueList args;
    for (int i = first; i <= lua_gettop(L); ++i) args.push_back(engine::script_detail::ToValue(L, i));
    return args;
}

// Passing the length keeps zero bytes inside the text, where lua_pushstring would stop at the
// first one. The 1 is the result count, so a binding body can return this call directly.
int PushText(lua_State* L, const std::string& s) {
    lua_pushlstring(L, s.data(), s.size());
    return 1;
}

// Util.CallMethod(module, func, ...): the function's results.
int CallMethodRaw(lua_State* L) {
    // Everything with a destructor, such as the two names and the result list, lives inside this
    // lambda and is gone before Guard raises an error.
    return Guard(L, [&] {
        std::string module = engine::Get<std::string>(L, 1);
        std::string func = engine::Get<std::string>(L, 2);
        auto results = Util::CallMethod(module, func, ArgsFrom(L, 3));
        // With no result list the script receives no values at all, not a nil.
        if (!results) return 0;
        // Pushed first to last, because Lua takes the top n stack values as the results in that
        // same order.
        for (const auto& v : *results) engine::script_detail::PushValue(L, v);
        return static_cast<int>(results->size());
    });
}

// Argument 1 is the numeric id and everything from 2 on fills the format, so a call with (id, "a",
// 5) passes a list of two values.
int GetFormatResStrRaw(lua_State* L) {
    return Guard(L, [&] {
        return PushText(L, Util::GetFormatResStr(engine::Get<std::uint32_t>(L, 1), ArgsFrom(L, 2)));
    });
}

// Two numbers lead here, the first unsigned and the second signed, so the variable part starts at
// 3.
int GetFSResStrRaw(lua_State* L) {
    return Guard(L, [&] {
        return PushText(L, Util::GetFSResStr(engine::Get<std::uint32_t>(L, 1),
                                             engine::Get<std::int32_t>(L, 2), ArgsFrom(L, 3)));
    });
}

// Unlike the two above, the first argument is a string and not a number; the values still start at
// 2.
int GetFormateStrRaw(lua_State* L) {
    return Guard(
        L, [&] { return PushText(L, Util::GetFormateStr(engine::Get<std::string>(L, 1), ArgsFrom(L, 2))); });
}

}  // namespace

// Adds the whole class to the given state. A name registered twice, such as Child or
// FormatNumberStringWithComma, offers a second form with another argument type or count, so a
// change to one form usually belongs in its partner too.
void RegisterUtilLua(engine::LuaState& state) {
    using engine::SceneObject;
    using engine::Transform;
    // Kept in a local because several separate chains below add to the same class.
    engine::LuaClass<Util> cls(state, "LuaFramework.Util");

    // Conversions and small values.
    cls.Static("Int", &Util::Int)
        .Static("Long", &Util::Long)
        .Static("ULong", &Util::ULong)
        .Static("Float", &Util::Float)
        .Static("GetIntByEnum", [](double v) { return Util::Int(v); })
        .Static("EnumToInt", [](double v) { return Util::Int(v); })
        .Static("GetEnumByString", &Util::GetEnumByString)
        .Static("Random", [](double a, double b) { return Util::Random(a, b); })
        .Static("GetTime", &Util::GetTime)
        .Static("Uid", &Util::Uid)
        .Static("SperateIntToNumbers", &Util::SperateIntToNumbers)
        .Static("FormatNumberStringWithComma",
                [](std::int64_t v) { return Util::FormatNumberStringWithComma(v); })
        .Static("FormatNumberStringWithComma",
                [](std::int64_t v, std::string sep) { return Util::FormatNumberStringWithComma(v, sep); })
        .Static("CheckEnvironment", &Util::CheckEnvironment);

    // Scene objects and components; an object or its transform where the
    // lookups start from one.
    cls.Static("Child", &Util::Child)
        .Static("Child", [](Transform* t,
                            std::string path) { return Util::Child(t ? t->sceneObject() : nullptr, path); })
        .Static("Peer", &Util::Peer)
        .Static("Peer", [](Transform* t,
                           std::string path) { return Util::Peer(t ? t->sceneObject() : nullptr, path); })
        .Static("FindSceneObject", &Util::FindSceneObject)
        .Static("ClearChild", &Util::ClearChild)
        .Static("ClearChild", [](SceneObject* o) { Util::ClearChild(o ? &o->transform() : nullptr); })
        .Static("AddComponent", &Util::AddComponent)
        .Static("GetOrAddComponent", &Util::GetOrAddComponent)
        .Static("GetComponentsInChildren", &Util::GetComponentsInChildren)
        .Static("GetComponentsInChildrenWithInactive", &Util::GetComponentsInChildrenWithInactive)
        .Static("GetComponentInChildren", &Util::GetComponentInChildren)
        .Static("LoadTemplate", &Util::LoadTemplate)
        .Static("SetLocalPos", &Util::SetLocalPos)
        .Static("SetLocalScale", &Util::SetLocalScale)
        .Static("SetAnimationSpeed", &Util::SetAnimationSpeed)
        .Static("SetLoopMoveInfo", &Util::SetLoopMoveInfo);

    // UI toolkit wiring.
    cls.Static("AddClick", &Util::AddClick)
        .Static("AddClickEvent", &Util::AddClickEvent)
        .Static("AddClickOutsideDetector",
                [](SceneObject* obj, engine::ScriptValue list, std::function<void()> callback) {
                    // Array items that are transforms; anything else leaves an empty slot.
                    std::optional<std::vector<Transform*>> ignore;
                    // Anything but a table leaves ignore unset, which Util can tell apart from an
                    // empty table: that one gives a list that is present but has no items.
                    if (list.IsTable()) {
                        ignore.emplace();
                        // Lua arrays start at 1, so item i lands in slot i - 1. A table {t1, 5,
                        // t2} gives three slots with the middle one null, and the positions of the
                        // others stay as the script wrote them.
                        for (int i = 1, n = list.Length(); i <= n; ++i)
                            ignore->push_back(list.Get(i).As<Transform>());
                    }
                    // The lambda owns both the list and the callback, so they are moved on and not
                    // copied.
                    Util::AddClickOutsideDetector(obj, std::move(ignore), std::move(callback));
                })
        .Static("AddDragScrollView", &Util::AddDragScrollView)
        .Static("AddEventDelegate", &Util::AddEventDelegate)
        .Static("SetEventDelegate", &Util::SetEventDelegate)
        .Static("FrontPanels", &Util::FrontPanels)
        .Static("FrontObj", &Util::FrontObj)
        .Static("SetTextureUV", &Util::SetTextureUV)
        .Static("ShowCountDownAnimation", &Util::ShowCountDownAnimation)
        .Static("ShowReadyGoAnimation", &Util::ShowReadyGoAnimation);

    // Hashes, paths and files.
    cls.Static("md5", &Util::md5)
        .Static("md5file", &Util::md5file)
        .StaticProperty("DataPath", [] { return Util::DataPath(); })
        .Static("AppContentPath", &Util::AppContentPath)
        .Static("ReadFileFromPath", &Util::ReadFileFromPath)
        .Static("WriteLuaCfgFile", &Util::WriteLuaCfgFile);

    // Lua access and memory.
    cls.Static("GetLuaFunc", &Util::GetLuaFunc)
        .Static("GetFunction", &Util::GetFunction)
        .RawStatic("CallMethod", &CallMethodRaw)
        .Static("ClearMemory", &Util::ClearMemory);

    // Configuration tables.
    // The tables are made in the calling script's state.
    cls.Static("ReadXMLConfigFile",
               [](lua_State* L, std::string name, bool convert) {
                   // The lambda receives the Lua state first, while Util expects it last.
                   return Util::ReadXMLConfigFile(name, convert, engine::LuaState::From(L));
               })
        .Static("ReadUnessentialXMLFile",
                [](lua_State* L, std::string name, bool convert) {
                    return Util::ReadUnessentialXMLFile(name, convert, engine::LuaState::From(L));
                })
        .Static("ReadXMLDoc", [](lua_State* L, const engine::XmlDocument* doc, bool convert) {
            // Starts from a document the script already holds, where the two readers above take a
            // name.
            return Util::ReadXMLDoc(doc, convert, engine::LuaState::From(L));
        });

    // App strings, formats and logging.
    cls.Static("GetStr", &Util::GetStr)
        .RawStatic("GetFormatResStr", &GetFormatResStrRaw)
        .Static("GetSperateResStr", &Util::GetSperateResStr)
        .RawStatic("GetFSResStr", &GetFSResStrRaw)
        .RawStatic("GetFormateStr", &GetFormateStrRaw)
        .Static("Log", &Util::Log)
        .Static("LogGreen", &Util::LogGreen)
        .Static("LogYellow", &Util::LogYellow)
        .Static("LogBlue", &Util::LogBlue)
        .Static("LogWarning", &Util::LogWarning)
        .Static("LogError", &Util::LogError)
        .Static("LogWithTime", &Util::LogWithTime)
        .Static("LogWithTimeGreen", &Util::LogWithTimeGreen);

    // Game queries.
    cls.Static("GetFlyingBulletCnt", &Util::GetFlyingBulletCnt)
        .Static("GetMonsterTemplateID", &Util::GetMonsterTemplateID)
        .Static("CheckShareSwitchOpen", &Util::CheckShareSwitchOpen);

    // Beam hit tests and screen conversions, with the beam's statics
    // readable and writable.
    cls.Static("InitRect",
               [](ScriptVec3 start, float degrees, float width) { Util::InitRect(start.v, degrees, width); })
        .Static("IsHitRect", [](ScriptVec3 pos, float radius) { return Util::IsHitRect(pos.v, radius); })
        .Static(
            "IsHitTwistRect",
            [](ScriptVec3 pos, float radius, std::vector<ScriptVec3> points, engine::Value, engine::Value) {
                // Util works on plain vectors, so the script wrappers are unwrapped in their
                // original order. The two unnamed trailing parameters are accepted and ignored.
                std::vector<engine::Vector3> world;
                world.reserve(points.size());
                for (const auto& p : points) world.push_back(p.v);
                return Util::IsHitTwistRect(pos.v, radius, world);
            })
        .Static("MouseToWorldPos", [] { return ScriptVec3{Util::MouseToWorldPos()}; })
        .Static("MouseToUIWorldPos", [] { return ScriptVec3{Util::MouseToUIWorldPos()}; })
        .Static("UIPosToMainPos", [](ScriptVec3 p) { return ScriptVec3{Util::UIPosToMainPos(p.v)}; })
        .Static("LookAttTarget", [](Transform* t, ScriptVec3 target) { Util::LookAttTarget(t, target.v); })
        .Static("LookAttTarget",
                [](SceneObject* o, ScriptVec3 target) {
                    // Dereferencing a null object to reach its transform would be undefined, so
                    // null is passed on as a null transform. The object form of ClearChild does
                    // the same, and the transform forms of Child and Peer do it in the other
                    // direction.
                    Util::LookAttTarget(o ? &o->transform() : nullptr, target.v);
                })
        .Static("SetPathDirUp", [](ScriptVec3 up) { Util::SetPathDirUp(up.v); });
    // The screen size is read the first time either is read.
    cls.StaticProperty(
           "xScreenW",
           [] {
               // Must come before the read, since the static has no measured value until then.
               Util::EnsureScreen();
               return Util::xScreenW;
           },
           [](float v) {
               // Needed before a write too. If a script assigned 800 before anything had read the
               // size, a later first read would still measure the screen and could replace the
               // 800.
               Util::EnsureScreen();
               Util::xScreenW = v;
           })
        .StaticProperty(
            "yScreenH",
            [] {
                // Width and height share this one step, so whichever property is touched first
                // triggers it.
                Util::EnsureScreen();
                return Util::yScreenH;
            },
            [](float v) {
                // Same order as for the width: measure first, then let the script's value win.
                Util::EnsureScreen();
                Util::yScreenH = v;
            })
        .StaticProperty("xScreenNet", &Util::xScreenNet)
        .StaticProperty("yScreenNet", &Util::yScreenNet)
        .StaticProperty("halfWidthOnScreen", &Util::halfWidthOnScreen)
        .StaticProperty("theta", &Util::theta)
        .StaticProperty("thetaSin", &Util::thetaSin)
        .StaticProperty("thetaCos", &Util::thetaCos)
        .StaticProperty("A", &Util::A)
        .StaticProperty("B", &Util::B)
        .StaticProperty("C", &Util::C)
        .StaticProperty("PA", &Util::PA)
        .StaticProperty("PB", &Util::PB)
        .StaticProperty("PC", &Util::PC);
}

}  // namespace client
