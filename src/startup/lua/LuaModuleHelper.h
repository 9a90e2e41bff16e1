#pragma once

#include "engine/core/Value.h"

namespace engine {
class LuaState;
}

namespace client {

// Lets the scripts read a member of a native object by name:
//   local w = LuaFramework.LuaModuleHelper(obj)   -- exactly one value
//   w.speed                                       -- the member, or nil
// A member is a property the bindings give the object's class, else a
// field of a registered component type (as templates name it). A wrong
// argument count or a non-wrapper raises a Lua error.
class LuaModuleHelper {
public:
    explicit LuaModuleHelper(engine::Value target) : target_(std::move(target)) {}
    const engine::Value& target() const { return target_; }

    // In "LuaFramework", with the plain object as its base.
    static void Register(engine::LuaState& state);

private:
    engine::Value target_;
};

}  // namespace client
