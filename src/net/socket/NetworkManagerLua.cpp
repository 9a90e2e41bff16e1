/*
 * Exposes NetworkManager to Lua as LuaFramework.NetworkManager, with every entry bound as a static
 * function. Entries that need the bridge's state go through GetInstance, so the first such call
 * from a script creates the bridge. GetNextSession, Close, IsConnected and SendData are bound
 * directly and work on the client facade without creating it.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "net/socket/NetworkManager.h"
#include "net/sproto/SpStream.h"

namespace client {

void RegisterNetworkManagerLua(engine::LuaState& state) {
    // The pointer is borrowed: the bridge is owned by the holder behind GetInstance, not by the
    // script.
    auto nm = [] { return &NetworkManager::GetInstance(); };
    engine::LuaClass<NetworkManager>(state, "LuaFramework.NetworkManager")
        .Static("GetInstance", nm)
        .Static(
            "SetOnRequestDataFun",
            [](engine::ScriptValue fn) { NetworkManager::GetInstance().SetOnRequestDataFun(std::move(fn)); })
        .Static(
            "SetOnResponseDataFun",
            [](engine::ScriptValue fn) { NetworkManager::GetInstance().SetOnResponseDataFun(std::move(fn)); })
        .Static("GetNextSession", &NetworkManager::GetNextSession)
        .Static("Close", &NetworkManager::Close)
        .Static("IsConnected", &NetworkManager::IsConnected)
        .Static("AddLuaProcessS2C",
                [](std::int32_t tag, std::int32_t mode) {
                    // Repeating a tag does not change its mode; a script switching modes calls
                    // RemoveLuaProcessS2C first.
                    NetworkManager::GetInstance().AddLuaProcessS2C(tag, mode);
                })
        .Static("AddLuaProcessC2S",
                [](std::int32_t tag, std::int32_t mode) {
                    NetworkManager::GetInstance().AddLuaProcessC2S(tag, mode);
                })
        .Static("RemoveLuaProcessS2C",
                [](std::int32_t tag) { NetworkManager::GetInstance().RemoveLuaProcessS2C(tag); })
        .Static("RemoveLuaProcessC2S",
                [](std::int32_t tag) { NetworkManager::GetInstance().RemoveLuaProcessC2S(tag); })
        .Static("GetProtoBySession",
                [](std::int32_t session) { return NetworkManager::GetInstance().GetProtoBySession(session); })
        .Static("OnSendData",
                [](std::int32_t session, std::string name) {
                    // Lets a script record a session's protocol itself, under the same duplicate
                    // rule as a native send.
                    NetworkManager::GetInstance().OnSendData(session, name);
                })
        .Static("SendData", &NetworkManager::SendData);
}

}  // namespace client
