#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/script/ScriptValue.h"
#include "net/socket/INetStateListener.h"
#include "net/socket/NetSocket.h"
#include "net/sproto/SpRpc.h"

namespace client {

class SpStream;
class SpProtocol;

// The scripts' share of the game connection. Per protocol tag the scripts
// choose a mode: absent or <= 0, native code alone; 1, the scripts see the
// message and native code handles it too; >= 2, the scripts alone. The
// scripts' handler (Network.OnRequestDataFun / OnResponseDataFun) may
// override that default with a boolean first result (true: native code
// handles it as well). The bridge sits in the RPC host's script hooks of the
// client facade's socket and hears every connection state.
class NetworkManager : public INetStateListener, public ISendObserver {
public:
    // Created on first use; when the client facade exists then, the bridge
    // becomes its state listener and its socket's script hooks.
    static NetworkManager& GetInstance();
    // The instance when one exists.
    static NetworkManager* Current();
    // Drops the instance (tests): unhooks it from the client facade.
    static void ResetForTests();
    ~NetworkManager() override;

    // ---- for the scripts ----
    void SetOnRequestDataFun(engine::ScriptValue fn) { onRequestDataFun_ = std::move(fn); }
    void SetOnResponseDataFun(engine::ScriptValue fn) { onResponseDataFun_ = std::move(fn); }
    static int GetNextSession();
    static void Close();
    static bool IsConnected();
    // Ignored unless the engine is playing; a tag already present keeps its
    // mode ("NetworkManager AddLuaProcess repeate tag <tag>").
    void AddLuaProcessS2C(std::int32_t tag, std::int32_t mode);
    void AddLuaProcessC2S(std::int32_t tag, std::int32_t mode);
    void RemoveLuaProcessS2C(std::int32_t tag) { s2cModes_.erase(tag); }
    void RemoveLuaProcessC2S(std::int32_t tag) { c2sModes_.erase(tag); }
    std::optional<std::string> GetProtoBySession(std::int32_t session) const;
    // Sends one complete packed package (header and body) the scripts
    // encoded, through the client facade.
    static void SendData(const std::string& protoName, std::int32_t session, std::int32_t tag,
                         const std::string& bytes);

    // ---- native ----
    // Looks up Network.OnRequestDataFun and Network.OnResponseDataFun.
    void OnInit();
    void Unload();
    void OnDestroy();
    std::optional<engine::ValueList> CallMethod(const std::string& name, const engine::ValueList& args);
    // Called by the socket after each request it writes or writes again:
    // records the session's protocol. A session already recorded under
    // another protocol is an error and keeps the recorded name.
    void OnSendData(std::int32_t session, const std::string& protoName) override;
    // A kept request resent under a new session: the old session's record
    // moves to the new one.
    void OnResendData(std::int32_t oldSession, std::int32_t newSession,
                      const std::string& protoName) override;
    void OnNetStateChanged(NetState state, const engine::Value& param) override;
    // True: native code decodes and routes it as well.
    bool OnRequestData(const std::shared_ptr<SpStream>& stream, std::int32_t tag);
    bool OnResponseData(const std::shared_ptr<SpStream>& stream, const SpProtocol* protocol,
                        std::int32_t session);

    size_t SessionCount() const;

    // The RPC host's hooks that ask the bridge about each message: the
    // client facade installs them on its socket when it is made, whether
    // or not the bridge exists yet. While there is no bridge, every message
    // goes to native code.
    static SpRpcScriptHooks ScriptHooks();

private:
    NetworkManager();
    void Hook();
    void Unhook();

    std::map<std::int32_t, std::int32_t> s2cModes_;
    std::map<std::int32_t, std::int32_t> c2sModes_;
    mutable std::mutex sessionMutex_;
    std::map<std::int32_t, std::string> sessionProtos_;
    engine::ScriptValue onRequestDataFun_;
    engine::ScriptValue onResponseDataFun_;
    bool listening_ = false;
};

}  // namespace client
