#include <string>

#include "combat/MyInfoMgr.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// What the scripts read of the local player after the platform login.
void RegisterMyInfoMgrLua(engine::LuaState& state) {
    using M = MyInfoMgr;
    engine::LuaClass<M>(state, "MyInfoMgr")
        .StaticProperty("instance", [] { return &M::instance(); })
        .Property("uid", [](const M& m) { return m.uid(); })
        .Property("nickName", [](const M& m) { return m.nickName(); })
        .Property("oaid", [](const M& m) { return m.oaid(); })
        .Property("sdkOpenId", [](const M& m) { return m.sdkOpenId(); })
        .Property("accessToken", [](const M& m) { return m.accessToken(); });
}

}  // namespace client
