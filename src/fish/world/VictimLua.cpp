/*
 * Registers the victim record, its nested transformation record and two read-only list types with
 * Lua. A script walks a list by reading Count and calling Get from 0 to Count - 1. Get returns the
 * element by value, so changing a victim obtained this way does not change the list it came from.
 */
#include <cstdint>
#include <vector>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/world/Victim.h"

namespace client {

// Victims cross as copies; the lists that events carry (victims, item ids
// and counts) as lists with Count and Get(i), counted from 0, which the
// scripts hand back as they got them.
void RegisterVictimLua(engine::LuaState& state) {
    engine::LuaClass<TransformInfo>(state, "TransformInfo")
        .Property("tag_id", &TransformInfo::tag_id)
        .Property("transform_type", &TransformInfo::transform_type);
    // Of the classes here only Victim has a constructor. Scripts can collect victims they build in
    // an array table, which Victim::ListFromValue accepts in place of a VictimList.
    engine::LuaClass<Victim>(state, "Victim")
        .Constructor<>()
        .Property("type", &Victim::type)
        .Property("tagId", &Victim::tagId)
        .Property("transformInfo", &Victim::transformInfo)
        .Property("bonus", &Victim::bonus)
        .Property("fishScore", &Victim::fishScore)
        .Property("itemId", &Victim::itemId)
        .Property("itemCount", &Victim::itemCount)
        .Property("factor", &Victim::factor)
        .Property("extraBonus", &Victim::extraBonus)
        .Property("x", &Victim::x)
        .Property("y", &Victim::y)
        .Property("z", &Victim::z)
        .Property("buffPropScore", &Victim::buffPropScore)
        .Property("bonusFrac", &Victim::bonusFrac)
        .Property("net_type", &Victim::net_type)
        .Property("chair_id", &Victim::chair_id)
        .Property("frozen", &Victim::frozen)
        .Property("shareObj", &Victim::shareObj)
        .Property("isCanTransform", [](const Victim& v) { return v.isCanTransform(); });
    engine::LuaClass<std::vector<Victim>>(state, "VictimList")
        .Property("Count", [](const std::vector<Victim>& l) { return static_cast<std::int32_t>(l.size()); })
        .Method("Get", [](const std::vector<Victim>& l, std::int32_t i) -> std::optional<Victim> {
            // With 3 victims, indexes 0 to 2 return a copy, while -1 and 3 return no value instead
            // of reading outside the vector.
            if (i < 0 || static_cast<size_t>(i) >= l.size()) return std::nullopt;
            return l[static_cast<size_t>(i)];
        });
    // The type behind Victim's itemId and itemCount. Both are optional, so a victim may have no
    // list at all, which differs from a list whose Count is 0.
    engine::LuaClass<std::vector<std::int32_t>>(state, "Int32List")
        .Property("Count",
                  [](const std::vector<std::int32_t>& l) { return static_cast<std::int32_t>(l.size()); })
        .Method("Get", [](const std::vector<std::int32_t>& l, std::int32_t i) -> std::optional<std::int32_t> {
            if (i < 0 || static_cast<size_t>(i) >= l.size()) return std::nullopt;
            return l[static_cast<size_t>(i)];
        });
}

}  // namespace client
