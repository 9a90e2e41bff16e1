#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/DateTime.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIPanel.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/ScriptVectors.h"

namespace client {

namespace {

using engine::SceneObject;
using engine::Transform;

std::vector<engine::Vector3> Points(const std::vector<ScriptVec3>& in) {
    std::vector<engine::Vector3> out;
    out.reserve(in.size());
    for (const auto& p : in) out.push_back(p.v);
    return out;
}

std::vector<ScriptVec3> ScriptPoints(const std::vector<engine::Vector3>& in) {
    std::vector<ScriptVec3> out;
    out.reserve(in.size());
    for (const auto& p : in) out.push_back({p});
    return out;
}

// Pictures made for the scripts: the scripts hold handles, which own
// nothing, so the textures stay for the process.
std::vector<std::unique_ptr<engine::Texture2D>>& ScriptTextures() {
    static std::vector<std::unique_ptr<engine::Texture2D>> textures;
    return textures;
}

// A copy of the array part of the table at `index` (values copied as they
// are: strings, numbers and booleans are values in Lua already).
int CopyArray(lua_State* L, int index) {
    luaL_checktype(L, index, LUA_TTABLE);
    int n = static_cast<int>(lua_objlen(L, index));
    lua_createtable(L, n, 0);
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, index, i);
        lua_rawseti(L, -2, i);
    }
    return 1;
}

// EngineUtils.CloneArray(t), CloneList(t): a new array of the same
// elements; nil gives nil.
int CloneArrayRaw(lua_State* L) {
    if (lua_isnoneornil(L, 1)) {
        lua_pushnil(L);
        return 1;
    }
    return CopyArray(L, 1);
}

// EngineUtils.CloneDictionary(t): a new table of the same keys and values.
int CloneDictionaryRaw(lua_State* L) {
    if (lua_isnoneornil(L, 1)) {
        lua_pushnil(L);
        return 1;
    }
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_newtable(L);
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, -4);
    }
    return 1;
}

// EngineUtils.Shuffle(t): shuffles the array in place with the engine's
// random generator, as the native Shuffle does; returns the table.
int ShuffleRaw(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    int n = static_cast<int>(lua_objlen(L, 1));
    for (int i = n; i >= 2; --i) {
        int j = engine::Random::Range(1, i + 1);
        if (j == i) continue;
        lua_rawgeti(L, 1, i);
        lua_rawgeti(L, 1, j);
        lua_rawseti(L, 1, i);
        lua_rawseti(L, 1, j);
    }
    lua_settop(L, 1);
    return 1;
}

// EngineUtils.Swap(a, b): the two values exchanged (b, a).
int SwapRaw(lua_State* L) {
    lua_settop(L, 2);
    lua_insert(L, 1);
    return 2;
}

// EngineUtils.FillFields(target, source): every key of the target that the
// source holds a number, text or boolean for takes that value, as the
// native form fills a record's fields from a message value by name.
int FillFieldsRaw(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    if (lua_isnoneornil(L, 2)) return 0;
    luaL_checktype(L, 2, LUA_TTABLE);
    lua_newtable(L);  // the keys to fill, collected first: the walk must not see new keys
    int list = lua_gettop(L);
    int count = 0;
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        lua_pop(L, 1);
        lua_pushvalue(L, -1);
        lua_rawseti(L, list, ++count);
    }
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, list, i);
        lua_pushvalue(L, -1);
        lua_gettable(L, 2);
        int t = lua_type(L, -1);
        if (t == LUA_TNUMBER || t == LUA_TSTRING || t == LUA_TBOOLEAN)
            lua_rawset(L, 1);
        else
            lua_pop(L, 2);
    }
    return 0;
}

// EngineUtils.FillList(values): a new array of the values that are numbers
// or texts, in order.
int FillListRaw(lua_State* L) {
    lua_newtable(L);
    if (lua_isnoneornil(L, 1)) return 1;
    luaL_checktype(L, 1, LUA_TTABLE);
    int n = static_cast<int>(lua_objlen(L, 1)), out = 0;
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, 1, i);
        int t = lua_type(L, -1);
        if (t == LUA_TNUMBER || t == LUA_TSTRING)
            lua_rawseti(L, -2, ++out);
        else
            lua_pop(L, 1);
    }
    return 1;
}

}  // namespace

void RegisterEngineUtilsLua(engine::LuaState& state) {
    // Date-times cross as boxes with their calendar fields.
    engine::LuaClass<engine::DateTime>(state, "")
        .Property("year", &engine::DateTime::year)
        .Property("month", &engine::DateTime::month)
        .Property("day", &engine::DateTime::day)
        .Property("hour", &engine::DateTime::hour)
        .Property("minute", &engine::DateTime::minute)
        .Property("second", &engine::DateTime::second)
        .Property("millisecond", &engine::DateTime::millisecond)
        .Method("ToString",
                [](const engine::DateTime& d, std::string pattern) { return d.ToString(pattern); });

    engine::LuaClass<EngineUtils> cls(state, "EngineUtils");

    // Colours: ARGB, RGB and BGR numbers to colour tables.
    cls.Static("SetUiColor", [](SceneObject* go, ScriptColor c) { EngineUtils::SetUiColor(go, c.c); })
        .Static("parseColor", [](std::uint32_t v) { return ScriptColor{EngineUtils::parseColor(v)}; })
        .Static("parseSolidColor",
                [](std::uint32_t v) { return ScriptColor{EngineUtils::parseSolidColor(v)}; })
        .Static("parseSolidColorBGR",
                [](std::uint32_t v) { return ScriptColor{EngineUtils::parseSolidColorBGR(v)}; });

    // Render queues and panel depths.
    cls.Static("ChangeRenderQueue", &EngineUtils::ChangeRenderQueue)
        .Static("setParticleRenderQueue", &EngineUtils::setParticleRenderQueue)
        .Static("GetNextRenderQueue",
                [](const engine::UIPanel* p) { return EngineUtils::GetNextRenderQueue(p); })
        .Static("ChangeParticleRenderQueue", &EngineUtils::ChangeParticleRenderQueue)
        .Static("ChangeParticleRenderQueueBetweenTwoPanel",
                [](SceneObject* go, engine::UIPanel* back, engine::UIPanel* front) {
                    EngineUtils::ChangeParticleRenderQueueBetweenTwoPanel(go, back, front);
                })
        .Static("ChangeParticleRenderQueueBetweenTwoPanel",
                [](SceneObject* go, SceneObject* back, SceneObject* front) {
                    EngineUtils::ChangeParticleRenderQueueBetweenTwoPanel(go, back, front);
                })
        .Static("AdjustPanelDepth", &EngineUtils::AdjustPanelDepth)
        .Static("ComparePanelDepth",
                [](const engine::UIPanel* a, const engine::UIPanel* b) {
                    return EngineUtils::ComparePanelDepth(a, b);
                })
        // The panels come back sorted, as the native form leaves its array.
        .Static("SetPanelDepth", [](std::vector<engine::UIPanel*> panels, int start) {
            EngineUtils::SetPanelDepth(panels, start);
            return panels;
        });

    // Materials, meshes and particles.
    cls.Static("ChangeMeshRender", &EngineUtils::ChangeMeshRender)
        .Static("ChangeMaterialColor",
                [](SceneObject* go, ScriptColor c, std::string property) {
                    EngineUtils::ChangeMaterialColor(go, c.c, property);
                })
        .Static("ScaleParticleInChildren", &EngineUtils::ScaleParticleInChildren)
        .Static("ReversalModelNormal", &EngineUtils::ReversalModelNormal);

    // Hierarchy. GetPathInHierarchy gives the path back (the native form
    // fills a reference).
    cls.Static("changeAllDescendant", &EngineUtils::changeAllDescendant)
        .Static("changeAllDescendant",
                [](SceneObject* go, int layer) {
                    EngineUtils::changeAllDescendant(go ? &go->transform() : nullptr, layer);
                })
        .Static("ClearChildren", &EngineUtils::ClearChildren)
        .Static("FindChild", &EngineUtils::FindChild)
        .Static("GetPathInHierarchy", [](Transform* t, std::optional<std::string> path) {
            std::string p = path.value_or("");
            EngineUtils::GetPathInHierarchy(t, p);
            return p;
        });

    // Screen positions.
    cls.Static("UiCoordinateTransform",
               [](SceneObject* from, ScriptVec3 p, SceneObject* to) {
                   return ScriptVec3{EngineUtils::UiCoordinateTransform(from, p.v, to)};
               })
        .Static("MainWorldToUiPos",
                [](ScriptVec3 p) { return ScriptVec3{EngineUtils::MainWorldToUiPos(p.v)}; })
        .Static("MainWorldToUiRelativePos",
                [](ScriptVec3 p, SceneObject* rel) {
                    return ScriptVec3{EngineUtils::MainWorldToUiRelativePos(p.v, rel)};
                })
        .Static("MainWorldToUiLocalPos",
                [](ScriptVec3 p) { return ScriptVec3{EngineUtils::MainWorldToUiLocalPos(p.v)}; })
        .Static("UiPosToMainWorldPos",
                [](ScriptVec3 p) { return ScriptVec3{EngineUtils::UiPosToMainWorldPos(p.v)}; })
        .Static("MonsterPosToUiWorldPos",
                [](ScriptVec3 p) { return ScriptVec3{EngineUtils::MonsterPosToUiWorldPos(p.v)}; })
        .Static("StandardZ", [](ScriptVec3 p) { return ScriptVec3{EngineUtils::StandardZ(p.v)}; })
        .Static("GetGunPosInUi", [](int chair) { return ScriptVec3{EngineUtils::GetGunPosInUi(chair)}; })
        .Static("GunPosToUiRelativePos",
                [](int chair, SceneObject* rel) {
                    return ScriptVec3{EngineUtils::GunPosToUiRelativePos(chair, rel)};
                })
        .Static("CalculateSeatPos",
                [](ScriptVec3 p, ScriptVec3 offset) {
                    return ScriptVec3{EngineUtils::CalculateSeatPos(p.v, offset.v)};
                })
        .Static("GetChairPos",
                [](int chair, float depth) { return ScriptVec3{EngineUtils::GetChairPos(chair, depth)}; })
        .Static("GetTargetPos", [](int posID, bool isSameZ, Transform* t, int startIndex) {
            return ScriptVec3{EngineUtils::GetTargetPos(posID, isSameZ, t, startIndex)};
        });

    // Device.
    cls.Static("IsLowDevice", &EngineUtils::IsLowDevice)
        .Static("Vibrate", &EngineUtils::Vibrate)
        .Static("CopyToClipBoard", &EngineUtils::CopyToClipBoard)
        .Static("ActiveScreenAutoRotate", &EngineUtils::ActiveScreenAutoRotate)
        .Static("PrintSystemInfo", &EngineUtils::PrintSystemInfo);

    // The Catmull-Rom spline.
    cls.Static("AddPointsForCurveInterp",
               [](std::vector<ScriptVec3> points) {
                   return ScriptPoints(EngineUtils::AddPointsForCurveInterp(Points(points)));
               })
        .Static("Interp", [](std::vector<ScriptVec3> points, float t) {
            return ScriptVec3{EngineUtils::Interp(Points(points), t)};
        });

    // Hashing, time and other data.
    cls.Static("MD5Encrypt",
               [](std::optional<std::string> text) { return EngineUtils::MD5Encrypt(text.value_or("")); })
        .Static("GetMD5HashFromFile", &EngineUtils::GetMD5HashFromFile)
        .Static("GetMD5FromFile", &EngineUtils::GetMD5FromFile)
        .Static("ConverToDateTime", &EngineUtils::ConverToDateTime)
        .Static("DateTimeConvertToUTC",
                [](const engine::DateTime& d) { return EngineUtils::DateTimeConvertToUTC(d); })
        .Static("DateStrConvertToInt", &EngineUtils::DateStrConvertToInt)
        .Static("Second2Time",
                [](int seconds, std::optional<std::string> sep) {
                    return EngineUtils::Second2Time(seconds, sep.value_or(""));
                })
        .Static("GetCurTime", &EngineUtils::GetCurTime)
        .Static("GetCurTimeStamp", &EngineUtils::GetCurTimeStamp)
        .Static("ResetRandomSeed", &EngineUtils::ResetRandomSeed)
        .Static("GenerateNonceStr", &EngineUtils::GenerateNonceStr)
        .Static("PhoneInfo2Json", &EngineUtils::PhoneInfo2Json)
        // The separator is the first character of the text.
        .Static("ParseVector3",
                [](std::string text, std::string sep) {
                    return ScriptVec3{EngineUtils::ParseVector3(text, sep.empty() ? ',' : sep[0])};
                })
        // Enumeration values reach the scripts as numbers already.
        .Static("Enum2Number", [](double v) { return static_cast<int>(v); })
        .Static("Base64StringToTexture", [](std::string text) -> engine::Texture2D* {
            auto texture = EngineUtils::Base64StringToTexture(text);
            if (!texture) return nullptr;
            engine::Texture2D* raw = texture.get();
            ScriptTextures().push_back(std::move(texture));
            return raw;
        });

    // Files.
    cls.Static("ReadTextFile", &EngineUtils::ReadTextFile)
        .Static("WriteTextFile", &EngineUtils::WriteTextFile);

    // Collections, on Lua tables.
    cls.RawStatic("Swap", &SwapRaw)
        .RawStatic("Shuffle", &ShuffleRaw)
        .RawStatic("CloneArray", &CloneArrayRaw)
        .RawStatic("CloneList", &CloneArrayRaw)
        .RawStatic("CloneDictionary", &CloneDictionaryRaw)
        .RawStatic("FillFields", &FillFieldsRaw)
        .RawStatic("FillList", &FillListRaw);
}

}  // namespace client
