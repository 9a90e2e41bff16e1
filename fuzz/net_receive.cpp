// The game connection's receive path on arbitrary bytes, as the client runs
// it: the socket of ClientNet (both game schemas, the tss_anti_data
// override that Initialize applies) takes the bytes over receives of
// varying sizes, splits and deciphers frames, and its Update dispatches
// them with the script hooks set, through ClientNet to the message router
// and the handlers registered for every protocol.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/ClientNet.h"
#include "net/socket/NetMsgDispatcher.h"
#include "net/socket/NetSocket.h"
#include "net/socket/ProtoEncrypt.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpDebugDump.h"
#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpTypeManager.h"

using namespace client;

namespace {

// The script hooks' answers (whether native code handles a package as
// well) alternate from call to call, starting as the input says, so that
// one input reaches both paths.
unsigned g_hookAnswers = 0;
bool NextAnswer() {
    return (g_hookAnswers++ & 1) == 0;
}

struct World {
    ClientNet* net = nullptr;

    World() {
        GameLogger::s_logToggleArr.fill(false);
        ClientNet::Initialize();
        net = ClientNet::instance();
        if (!net || !net->socket() || !net->socket()->Rpc()) std::abort();
        SpRpc* rpc = net->socket()->Rpc();
        // Every protocol's value reaches a handler that walks it.
        auto walk = [](const std::string&, const SpObjectPtr& value) {
            if (value) SpDebugDump::Dump(value.get());
        };
        for (auto& [tag, p] : rpc->Host().Protocols())
            NetMsgDispatcher::Register(NetMsgDispatcher::Request, p->Name, {this, "walk", walk});
        for (auto& [tag, p] : rpc->Attached()->Protocols())
            NetMsgDispatcher::Register(NetMsgDispatcher::Response, p->Name, {this, "walk", walk});
        // The scripts read the package they are shown and decide.
        SpRpcScriptHooks hooks;
        hooks.OnRequestData = [](const std::shared_ptr<SpStream>& package, int32_t) {
            package->ToBytes();
            return NextAnswer();
        };
        hooks.OnResponseData = [](const std::shared_ptr<SpStream>& package, const SpProtocol*, int32_t) {
            package->ToBytes();
            return NextAnswer();
        };
        rpc->SetScriptHooks(std::move(hooks));
        const uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        net->socket()->Encrypt()->SetSessionKey(key);
        // At exit the client object goes before the registries it is
        // listed in, as when the client's scene is unloaded.
        std::atexit([] {
            if (ClientNet* n = ClientNet::instance()) engine::DestroyImmediate(n->sceneObject());
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size < 3) return 0;
    // The first byte picks the cipher, the hooks' first answer and the
    // receive sizes; the second the requests the client has sent: sessions
    // 1 to 8 of the protocols tagged second byte + session.
    const bool withCipher = data[0] & 1;
    g_hookAnswers = (data[0] >> 1) & 1;
    const size_t step = 1 + (data[0] >> 2) * 37;
    std::span<const uint8_t> rest(data + 2, size - 2);

    NetSocket& socket = *world.net->socket();
    for (int32_t session = 1; session <= 8; ++session)
        socket.Rpc()->RememberSession(session, nullptr, data[1] + session);
    socket.ClearQueues();
    if (withCipher != socket.IsEncrypt()) {
        socket.SetEncrypt(withCipher);
        const uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        if (withCipher) socket.Encrypt()->SetSessionKey(key);
    }
    bool fresh = true;
    try {
        while (!rest.empty()) {
            size_t taken = socket.TakeReceived(rest.first(std::min(step, rest.size())), fresh);
            fresh = false;
            if (taken == 0) break;
            rest = rest.subspan(taken);
        }
    } catch (const std::exception&) {
        // The connection would end here; what was queued is still handled.
    }
    // One frame past the pump interval dispatches everything queued.
    engine::Player::Step(NetSocket::kPumpInterval + 0.01f);
    return 0;
}
