#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "net/socket/ClientNet.h"

namespace client {

// The scripts' view of the game connection: its state and its controls.
// Requests go through NetworkManager.SendData, which the scripts encode
// themselves.
void RegisterClientNetLua(engine::LuaState& state) {
    engine::LuaClass<ClientNet>(state, "ClientNet")
        .StaticProperty("instance", [] { return ClientNet::instance(); })
        .Method("Connect", [](ClientNet& n, std::string host, int port,
                              bool holdForLogin) { return n.Connect(host, port, holdForLogin); })
        .Method("Resend", &ClientNet::Resend)
        .Method("GetNextSession", &ClientNet::GetNextSession)
        .Method("Disconnect", &ClientNet::Disconnect)
        .Method("Close", &ClientNet::Close)
        .Method("IsConnected", &ClientNet::IsConnected)
        .Method("IsEncrypt", &ClientNet::IsEncrypt)
        .Method("HasPending", &ClientNet::HasPending)
        .Method("ClearQueues", &ClientNet::ClearQueues);
}

}  // namespace client
