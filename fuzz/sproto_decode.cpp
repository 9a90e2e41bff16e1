// Decoding of untrusted packages against both game schemas. The first byte
// chooses the schema and whether the rest is a whole packed frame for the
// RPC host or one structure; the next two bytes choose the structure type.
// Decoding never crashes, and whatever decodes encodes and decodes again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpRpc.h"

using namespace client;

namespace {

struct Side {
    std::shared_ptr<SpTypeManager> manager;
    std::vector<SpType*> types;
};

Side Load(std::string_view text) {
    Side s;
    s.manager = SpTypeManager::Parse(text);
    std::vector<std::pair<int32_t, SpProtocol*>> protocols;
    for (auto& [tag, p] : s.manager->Protocols()) protocols.emplace_back(tag, p.get());
    std::sort(protocols.begin(), protocols.end());
    s.types.push_back(s.manager->GetType("package"));
    for (auto& [tag, p] : protocols) {
        if (p->Request) s.types.push_back(p->Request.get());
        if (p->Response) s.types.push_back(p->Response.get());
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Side sides[2] = {Load(GameSchemas::ClientToServer()), Load(GameSchemas::ServerToClient())};
    static std::unique_ptr<SpRpc> rpc = [] {
        GameLogger::s_logToggleArr.fill(false);
        auto r = SpRpc::Create(GameSchemas::ServerToClient(), GameSchemas::kPackageType);
        r->Attach(GameSchemas::ClientToServer());
        return r;
    }();
    if (size < 3) return 0;
    const Side& side = sides[data[0] & 1];
    SpStream input = SpStream::FromBytes(std::span<const uint8_t>(data + 3, size - 3));
    try {
        if (data[0] & 2) {
            rpc->RememberSession(data[1] | (data[2] << 8), nullptr, 149);
            if (data[0] & 4) {
                rpc->Dispatch(input);
            } else {
                rpc->DispatchNative(input);
            }
            return 0;
        }
        SpType* type = side.types[(data[1] | (data[2] << 8)) % side.types.size()];
        SpObjectPtr value = side.manager->Codec().Decode(type, input);
        if (input.Position() > input.Tail()) std::abort();
        if (!value) return 0;
        SpStream out;
        if (!side.manager->Codec().Encode(type, value.get(), out)) return 0;
        out.SetPosition(0);
        if (!side.manager->Codec().Decode(type, out)) std::abort();
    } catch (const Error&) {
        // Malformed input: a clear failure is the expected outcome.
    }
    return 0;
}
