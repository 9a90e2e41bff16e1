// The game connection's receive path on arbitrary bytes: frame splitting
// over receives of varying sizes, deciphering, unpacking and decoding.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/log/GameLogger.h"
#include "net/socket/NetSocket.h"
#include "net/socket/ProtoEncrypt.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpRpc.h"

namespace {

struct Setup {
    std::unique_ptr<client::SpRpc> rpc;
    client::ProtoEncrypt cipher;
    Setup() {
        client::GameLogger::s_logToggleArr.fill(false);
        rpc = client::SpRpc::Create(client::GameSchemas::ServerToClient(), client::GameSchemas::kPackageType);
        rpc->Attach(client::GameSchemas::ClientToServer());
        const uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        cipher.SetSessionKey(key);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    if (size < 2) return 0;
    // The first byte picks the cipher and the receive sizes.
    bool withCipher = data[0] & 1;
    size_t step = 1 + (data[0] >> 1) * 37;
    data++;
    size--;

    std::vector<uint8_t> buffer(client::NetSocket::kRecvBufferSize);
    int held = 0;
    client::NetRecvQueue queue;
    std::vector<client::NetRecvQueue::Frame> frames;
    size_t at = 0;
    try {
        while (at < size) {
            size_t room = buffer.size() - static_cast<size_t>(held);
            size_t n = std::min({step, size - at, room});
            if (n == 0) break;
            std::memcpy(buffer.data() + held, data + at, n);
            held += static_cast<int>(n);
            at += n;
            client::NetSocket::SplitFrames(buffer.data(), held, withCipher ? &setup.cipher : nullptr, queue);
        }
    } catch (const std::exception&) {
        // The connection would end here; what was queued is still handled.
    }
    queue.MoveTo(frames);
    for (auto& f : frames) {
        try {
            setup.rpc->Dispatch(*f);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
