#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "net/sproto/SpObject.h"
#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpStream.h"
#include "net/sproto/SpTypeManager.h"

namespace client {

enum class SpRpcOp : int32_t { Request = 0, Response = 1, Unknown = 2 };

// One received package.
struct SpRpcResult {
    SpRpcResult() = default;
    SpRpcResult(int32_t session, SpProtocolPtr protocol, SpRpcOp op, SpObjectPtr data)
        : Session(session), Protocol(std::move(protocol)), Op(op), Data(std::move(data)) {}

    int32_t Session = 0;
    SpProtocolPtr Protocol;
    SpRpcOp Op = SpRpcOp::Unknown;
    SpObjectPtr Data;
    // The scripts took a response; nothing was decoded natively.
    bool LuaHandled = false;
};

// Where the scripts see each received package before native decoding. Each
// hook gets the unpacked package, positioned right after its header, and
// answers true when native code is to handle it as well; false means the
// scripts took it. An unset hook answers true (the scripts don't want it).
struct SpRpcScriptHooks {
    // A server request or push, with its protocol tag.
    std::function<bool(const std::shared_ptr<SpStream>& package, int32_t tag)> OnRequestData;
    // A response, with the protocol remembered for its session (or null).
    std::function<bool(const std::shared_ptr<SpStream>& package, const SpProtocol* protocol, int32_t session)>
        OnResponseData;
};

// The RPC host of one game connection. The host manager holds what the
// server sends (its requests and pushes) and the package header type; the
// attached manager holds what the client sends (its requests and the
// responses to them). Packages are a header structure {type, session} and
// the body, zero-packed together. Encoding may run on the heartbeat thread
// while dispatching runs on the main thread: the session table has its own
// lock, everything else is read-only after Attach.
class SpRpc {
public:
    // Null when the schema has no such package type; a malformed schema
    // throws client::Error.
    static std::unique_ptr<SpRpc> Create(std::string_view schema, std::string_view packageType);
    static std::unique_ptr<SpRpc> Create(SpStream& schema, std::string_view packageType);
    static std::unique_ptr<SpRpc> Create(std::shared_ptr<SpTypeManager> host, std::string_view packageType);

    void Attach(std::string_view schema);
    void Attach(std::shared_ptr<SpTypeManager> manager);

    SpTypeManager& Host() { return *host_; }
    SpTypeManager* Attached() { return attached_.get(); }
    SpType* PackageType() const { return package_; }

    void SetScriptHooks(SpRpcScriptHooks hooks) { hooks_ = std::move(hooks); }

    // Header and body of a client request, unpacked; null for an unknown
    // protocol, no attached schema or a value that does not encode (a value
    // for a protocol without request type included). A non-zero session is
    // remembered for the response.
    std::unique_ptr<SpStream> EncodeRequest(std::string_view protocol, const SpObject* value,
                                            int32_t session);
    // EncodeRequest, packed at the destination's position; throws
    // client::Error when the request cannot be encoded.
    bool PackRequestTo(std::string_view protocol, const SpObject* value, int32_t session,
                       SpStream& destination);
    // EncodeRequest packed into a new stream (position at its end); throws
    // client::Error when the request cannot be encoded.
    std::unique_ptr<SpStream> PackRequest(std::string_view protocol, const SpObject* value = nullptr,
                                          int32_t session = 0);
    // The reply to a server request of that session, packed, position 0.
    std::unique_ptr<SpStream> PackResponse(int32_t session, const SpObject* value);

    // A received frame (packed package): offered to the scripts first, then
    // decoded. Null when the scripts took a request, for an unknown protocol
    // or session (logged), or when the package cannot be read (throws
    // client::Error for a frame that does not unpack or has no header).
    std::optional<SpRpcResult> Dispatch(const SpStream& frame);
    // The same without the scripts; requests are looked up in both schemas.
    std::optional<SpRpcResult> DispatchNative(const SpStream& frame);

    // For packages the scripts encoded themselves: the protocol by tag in the
    // attached schema when none is given.
    void RememberSession(int32_t session, SpProtocolPtr protocol, int32_t tag);

    // The session table (for tests and diagnostics).
    SpProtocolPtr SessionProtocol(int32_t session, bool* found = nullptr) const;
    size_t SessionCount() const;

private:
    SpRpc(std::shared_ptr<SpTypeManager> host, SpType* package) : host_(std::move(host)), package_(package) {}

    std::shared_ptr<SpStream> ReadHeader(const SpStream& frame, SpObjectPtr& header);
    void SetSession(int32_t session, SpProtocolPtr protocol);
    bool TakeSession(int32_t session, SpProtocolPtr& protocol);
    std::optional<SpRpcResult> DispatchResponse(std::shared_ptr<SpStream> u, int32_t session, bool withHooks);
    // Dispatch with the script hooks, or DispatchNative without them.
    std::optional<SpRpcResult> DispatchFrame(const SpStream& frame, bool withHooks);

    std::shared_ptr<SpTypeManager> host_;
    std::shared_ptr<SpTypeManager> attached_;
    SpType* package_;
    SpRpcScriptHooks hooks_;
    mutable std::mutex sessionMutex_;
    std::unordered_map<int32_t, SpProtocolPtr> sessions_;
};

}  // namespace client
