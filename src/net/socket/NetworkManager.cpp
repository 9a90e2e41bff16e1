/*
 * Lets the Lua scripts see, take over or send messages of the game connection. For an incoming
 * message the RPC host's hooks ask Current(), then the tag's mode and the script handler decide
 * whether native code handles it too. As send observer the bridge records which protocol each
 * session number belongs to; OnResponseData looks that name up for the handler and then drops the
 * record. sessionMutex_ guards that map alone and is not held while a script runs. Connection
 * states are passed on to the scripts as numbers.
 */
#include "net/socket/NetworkManager.h"

#include "engine/core/Console.h"
#include "engine/core/TracedError.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/socket/ClientNet.h"
#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpRpc.h"
#include "net/sproto/SpStream.h"
#include "startup/lua/LuaManager.h"

namespace client {

namespace {
std::unique_ptr<NetworkManager>& Holder() {
    static std::unique_ptr<NetworkManager> s;
    return s;
}

// A handler's outcome: its first result when that is a boolean; nothing
// when it returned nothing; a failure text otherwise.
struct HandlerOutcome {
    std::optional<bool> flag;
    std::optional<std::string> failure;
};

// Turns what a script handler does into data, so that a script error does not unwind into the
// message dispatch. Callers apply flag when it is set, and otherwise their own default, logging
// failure if there is one.
HandlerOutcome CallHandler(const engine::ScriptValue& fn, const engine::ValueList& args) {
    HandlerOutcome out;
    try {
        engine::ValueList results = fn.Call(args);
        // Returning nothing is a legitimate answer: both fields stay empty and the caller's
        // default applies without a log entry.
        if (results.empty()) return out;
        if (results[0].kind() == engine::Value::Kind::Bool)
            out.flag = results[0].AsBool();
        else
            out.failure = "the first result is not a boolean: " + results[0].ToString();
    } catch (const engine::TracedError& e) {
        // Caught separately so that the script's stack trace reaches the log along with the
        // message.
        out.failure = std::string(e.what()) + "\n" + e.StackTrace();
    } catch (const std::exception& e) {
        out.failure = e.what();
    }
    return out;
}
}  // namespace

NetworkManager& NetworkManager::GetInstance() {
    auto& h = Holder();
    if (!h) {
        h.reset(new NetworkManager());
        // Runs after the holder is filled, so Current() already finds the bridge if registering
        // leads back here. It is tried only at creation; later calls return the instance without
        // hooking again.
        h->Hook();
    }
    return *h;
}

NetworkManager* NetworkManager::Current() {
    return Holder().get();
}

void NetworkManager::ResetForTests() {
    // unique_ptr clears its pointer before deleting, so Current() is already null while the
    // destructor runs, and the script hooks answer true from then on.
    Holder().reset();
}

NetworkManager::NetworkManager() {
    NetSocket::SetSendObserver(this);
}

NetworkManager::~NetworkManager() {
    NetSocket::SetSendObserver(nullptr);
    Unhook();
    Unload();
}

// The lambdas capture nothing and look the bridge up for each message. They can therefore be
// installed before it exists and stay valid after it is dropped.
SpRpcScriptHooks NetworkManager::ScriptHooks() {
    SpRpcScriptHooks hooks;
    hooks.OnRequestData = [](const std::shared_ptr<SpStream>& s, int32_t tag) {
        NetworkManager* nm = Current();
        return nm ? nm->OnRequestData(s, tag) : true;
    };
    hooks.OnResponseData = [](const std::shared_ptr<SpStream>& s, const SpProtocol* p, int32_t session) {
        NetworkManager* nm = Current();
        return nm ? nm->OnResponseData(s, p, session) : true;
    };
    return hooks;
}

void NetworkManager::Hook() {
    ClientNet* net = ClientNet::instance();
    if (!net) return;
    net->AddStateListener(this);
    listening_ = true;
}

void NetworkManager::Unhook() {
    // Keeps removal paired with a successful Hook: a bridge created without a client facade never
    // registered itself.
    if (!listening_) return;
    listening_ = false;
    if (ClientNet* net = ClientNet::instance()) net->RemoveStateListener(this);
}

int NetworkManager::GetNextSession() {
    ClientNet* net = ClientNet::instance();
    // 0 means that there is no client facade to hand out a number.
    return net ? net->GetNextSession() : 0;
}

void NetworkManager::Close() {
    if (ClientNet* net = ClientNet::instance()) net->Close();
}

bool NetworkManager::IsConnected() {
    ClientNet* net = ClientNet::instance();
    return net && net->IsConnected();
}

void NetworkManager::AddLuaProcessS2C(std::int32_t tag, std::int32_t mode) {
    // emplace leaves an existing entry alone. After (100, 1), a call with (100, 2) logs the error
    // and the mode stays 1; the scripts must remove the tag first to change it.
    if (!s2cModes_.emplace(tag, mode).second)
        GameLogger::LogError("NetworkManager AddLuaProcess repeate tag " + std::to_string(tag));
}

void NetworkManager::AddLuaProcessC2S(std::int32_t tag, std::int32_t mode) {
    if (!c2sModes_.emplace(tag, mode).second)
        GameLogger::LogError("NetworkManager AddLuaProcess repeate tag " + std::to_string(tag));
}

// Returns a copy, because the record may be erased by a response as soon as the lock is released.
std::optional<std::string> NetworkManager::GetProtoBySession(std::int32_t session) const {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    auto it = sessionProtos_.find(session);
    if (it == sessionProtos_.end()) return std::nullopt;
    return it->second;
}

size_t NetworkManager::SessionCount() const {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    return sessionProtos_.size();
}

void NetworkManager::SendData(const std::string& protoName, std::int32_t session, std::int32_t tag,
                              const std::string& bytes) {
    ClientNet* net = ClientNet::instance();
    if (!net) {
        GameLogger::LogError("NetworkManager.SendData: no client connection for " + protoName);
        return;
    }
    // Length comes from size(), not from a terminator, so packed bytes containing zeros are passed
    // whole.
    net->SendEncoded(protoName, reinterpret_cast<const uint8_t*>(bytes.data()),
                     static_cast<int>(bytes.size()), session, tag);
}

void NetworkManager::OnInit() {
    LuaManager* lua = LuaManager::Current();
    if (!lua) return;
    // Replaces whatever handlers the setters stored before. Without a Lua manager the function
    // returns earlier and those handlers stay.
    onRequestDataFun_ = lua->GetLuaFunc("Network.OnRequestDataFun");
    onResponseDataFun_ = lua->GetLuaFunc("Network.OnResponseDataFun");
}

// Lets go of the script functions only; modes and session records remain. With no handler, a tag's
// mode alone decides.
void NetworkManager::Unload() {
    onRequestDataFun_.Release();
    onResponseDataFun_.Release();
}

void NetworkManager::OnDestroy() {
    Unload();
    GameLogger::Log("~NetworkManager was destroy");
}

std::optional<engine::ValueList> NetworkManager::CallMethod(const std::string& name,
                                                            const engine::ValueList& args) {
    return LuaCallHelper::CallLuaFunction("Network." + name, args);
}

void NetworkManager::OnSendData(std::int32_t session, const std::string& protoName) {
    std::string kept;
    {
        // The scope ends the lock before logging, hence the copy in kept. With session 7 recorded
        // as "fire", a second "fire" returns quietly, while "heartbeat" logs an error and leaves
        // "fire" in place.
        std::lock_guard<std::mutex> lock(sessionMutex_);
        auto [it, added] = sessionProtos_.emplace(session, protoName);
        // The same request written again (a resend keeping its session) is no duplicate.
        if (added || it->second == protoName) return;
        kept = it->second;
    }
    GameLogger::LogError(
        engine::FormatComposite("seeesion 重复, session: {0} 已存在的protoName：{1}, 想插入的protoName: {2}",
                                {engine::Value(session), engine::Value(kept), engine::Value(protoName)}));
}

void NetworkManager::OnResendData(std::int32_t oldSession, std::int32_t newSession,
                                  const std::string& protoName) {
    if (oldSession != newSession) {
        std::lock_guard<std::mutex> lock(sessionMutex_);
        auto it = sessionProtos_.find(oldSession);
        // The old record goes only if it still names this protocol; otherwise the number belongs
        // to another request, whose response needs it. Resending "fire" from session 5 as 9 erases
        // 5 and records 9.
        if (it != sessionProtos_.end() && it->second == protoName) sessionProtos_.erase(it);
    }
    // Called outside the block above because OnSendData locks the same non-recursive mutex.
    OnSendData(newSession, protoName);
}

void NetworkManager::OnNetStateChanged(NetState state, const engine::Value& param) {
    try {
        CallMethod("OnNetStateChanged", {engine::Value(static_cast<std::int32_t>(state)), param});
    } catch (const engine::TracedError& e) {
        engine::Console::LogException(e.what(), e.StackTrace());
    }
}

bool NetworkManager::OnRequestData(const std::shared_ptr<SpStream>& stream, std::int32_t tag) {
    auto it = s2cModes_.find(tag);
    // Tags without a positive mode skip the scripts entirely, even when a handler is set.
    if (it == s2cModes_.end() || it->second <= 0) return true;
    const std::int32_t mode = it->second;
    if (onRequestDataFun_) {
        // The tag comes along: the stream is past the package header, so the
        // scripts could not tell which message they are reading.
        HandlerOutcome out = CallHandler(onRequestDataFun_, {engine::Value::Native(stream),
                                                            engine::Value(stream->Length()), engine::Value(tag)});
        if (out.flag) return *out.flag;
        // A failure, or a first result that is no boolean, falls back to the
        // mode's default, so a mode-1 message still reaches native code.
        if (out.failure)
            GameLogger::LogError("NetworkManager.OnRequestData Exception, 协议: " + std::to_string(tag) +
                                 "\n" + *out.failure);
    }
    // Default when the handler is absent, returned nothing or failed: mode 1 gives true, mode 2 or
    // more gives false and keeps the message from native code.
    return mode < 2;
}

// Decides like OnRequestData, but by the c2s modes, since a response is matched to the request
// that was sent. Without a protocol no mode can be looked up, so any handler present is asked.
bool NetworkManager::OnResponseData(const std::shared_ptr<SpStream>& stream, const SpProtocol* protocol,
                                    std::int32_t session) {
    bool result = true;
    auto callHandler = [&](bool fallback) {
        std::optional<std::string> name = GetProtoBySession(session);
        // An unknown session is logged but still delivered; the handler then gets an empty value
        // in place of the name.
        if (!name) {
            if (protocol)
                GameLogger::LogError("NetworkManager OnResponseData session not exist " +
                                     std::to_string(session) + " tag = " + std::to_string(protocol->Tag));
            else
                GameLogger::LogError("NetworkManager OnResponseData protocol is nil session not exist " +
                                     std::to_string(session));
        }
        HandlerOutcome out =
            CallHandler(onResponseDataFun_, {engine::Value::Native(stream), engine::Value(stream->Length()),
                                             name ? engine::Value(*name) : engine::Value()});
        if (out.flag) {
            result = *out.flag;
        } else {
            result = fallback;
            if (out.failure)
                GameLogger::LogError("NetworkManager.OnResponseData Exception, session: " +
                                     std::to_string(session) + "\n" + *out.failure);
        }
    };
    if (protocol) {
        auto it = c2sModes_.find(protocol->Tag);
        if (it != c2sModes_.end() && it->second > 0) {
            // Set before the handler is asked, so it stands when there is none and serves as the
            // fallback when there is one.
            result = it->second < 2;
            if (onResponseDataFun_) callHandler(result);
        }
    } else if (onResponseDataFun_) {
        // No protocol means no mode to fall back on, so native code gets the message only if the
        // handler returns true. With no handler set, result stays true.
        callHandler(false);
    }
    {
        // Erased last, because the lookup above and a script calling GetProtoBySession during the
        // handler need the record. It happens for responses the scripts never saw too, or the map
        // would grow with each request.
        std::lock_guard<std::mutex> lock(sessionMutex_);
        sessionProtos_.erase(session);
    }
    return result;
}

}  // namespace client
