/*
 * Encodes outgoing requests and replies and decodes incoming frames, matching responses to
 * requests through a session table. An outgoing package is a header followed by an optional body
 * in one stream, zero-packed as a whole. An incoming frame is unpacked and its header read; a type
 * field there makes it a request looked up by tag, and without one it is a response whose protocol
 * comes from the table. Attach has to come before EncodeRequest can succeed, and the table is
 * touched only under sessionMutex_.
 */
#include "net/sproto/SpRpc.h"

#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpStreamPool.h"

namespace client {

std::unique_ptr<SpRpc> SpRpc::Create(std::string_view schema, std::string_view packageType) {
    return Create(std::shared_ptr<SpTypeManager>(SpTypeManager::Parse(schema)), packageType);
}

std::unique_ptr<SpRpc> SpRpc::Create(SpStream& schema, std::string_view packageType) {
    return Create(std::shared_ptr<SpTypeManager>(SpTypeManager::Parse(schema)), packageType);
}

std::unique_ptr<SpRpc> SpRpc::Create(std::shared_ptr<SpTypeManager> host, std::string_view packageType) {
    if (!host) return nullptr;
    SpType* package = host->GetType(packageType);
    // A type the manager counts as built-in is refused like an unknown name. The raw pointer kept
    // in package_ comes from this manager, which host_ holds on to.
    if (!package || host->IsBuiltIn(package)) return nullptr;
    return std::unique_ptr<SpRpc>(new SpRpc(std::move(host), package));
}

void SpRpc::Attach(std::string_view schema) {
    attached_ = SpTypeManager::Parse(schema);
}

void SpRpc::Attach(std::shared_ptr<SpTypeManager> manager) {
    attached_ = std::move(manager);
}

void SpRpc::SetSession(int32_t session, SpProtocolPtr protocol) {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    sessions_[session] = std::move(protocol);
}

bool SpRpc::TakeSession(int32_t session, SpProtocolPtr& protocol) {
    // Lookup and removal share one lock, so two callers cannot both take the same session. On a
    // miss the output is cleared, so no earlier value survives in it.
    std::lock_guard<std::mutex> lock(sessionMutex_);
    auto it = sessions_.find(session);
    if (it == sessions_.end()) {
        protocol.reset();
        return false;
    }
    protocol = std::move(it->second);
    sessions_.erase(it);
    return true;
}

SpProtocolPtr SpRpc::SessionProtocol(int32_t session, bool* found) const {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    auto it = sessions_.find(session);
    // A null return alone is ambiguous, because RememberSession can store a null protocol; found
    // tells that case from an absent session.
    if (found) *found = it != sessions_.end();
    return it == sessions_.end() ? nullptr : it->second;
}

size_t SpRpc::SessionCount() const {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    return sessions_.size();
}

std::unique_ptr<SpStream> SpRpc::EncodeRequest(std::string_view name, const SpObject* value,
                                               int32_t session) {
    if (!attached_) return nullptr;
    SpProtocolPtr protocol = attached_->GetProtocolPtrByName(name);
    if (!protocol) return nullptr;
    auto header = SpObject::Table({"type", protocol->Tag});
    // Zero means no session and is left out; DispatchFrame reads a missing field back as 0.
    if (session != 0) header->Insert("session", session);
    auto stream = std::make_unique<SpStream>();
    // The header type belongs to the host manager and the request type to the attached one, so two
    // codecs write one after the other into the same stream.
    if (!host_->Codec().Encode(package_, header.get(), *stream)) return nullptr;
    if (value) {
        if (!protocol->Request || !attached_->Codec().Encode(protocol->Request.get(), value, *stream))
            return nullptr;
    }
    // Stored last, so a request that fails to encode leaves no entry waiting for a response.
    if (session != 0) SetSession(session, protocol);
    return stream;
}

bool SpRpc::PackRequestTo(std::string_view name, const SpObject* value, int32_t session,
                          SpStream& destination) {
    auto encoded = EncodeRequest(name, value, session);
    if (!encoded) throw Error("SpRpc cannot encode the request " + std::string(name));
    return SpPacker::Pack(*encoded, destination);
}

std::unique_ptr<SpStream> SpRpc::PackRequest(std::string_view name, const SpObject* value, int32_t session) {
    auto encoded = EncodeRequest(name, value, session);
    if (!encoded) throw Error("SpRpc cannot encode the request " + std::string(name));
    return SpPacker::Pack(*encoded);
}

std::unique_ptr<SpStream> SpRpc::PackResponse(int32_t session, const SpObject* value) {
    // No type field is inserted, which is how DispatchFrame tells a response from a request. With
    // session 0, a null value or no known response type, the header goes out alone.
    auto header = SpObject::New();
    if (session != 0) header->Insert("session", session);
    SpStream encoded;
    host_->Codec().Encode(package_, header.get(), encoded);
    if (session != 0 && value) {
        bool found = false;
        SpProtocolPtr protocol = SessionProtocol(session, &found);
        if (found && protocol && protocol->Response) {
            // Start of the body, kept so that a partly written one can be cut off again.
            int at = encoded.Position();
            if (!host_->Codec().Encode(protocol->Response.get(), value, encoded)) {
                // A body that does not encode is left out; the header stands.
                encoded.SetPosition(at);
                encoded.Truncate();
            }
        }
    }
    auto packed = SpPacker::Pack(encoded);
    // Pack leaves the position behind the last packed byte, so it is rewound for the reader.
    packed->SetPosition(0);
    return packed;
}

std::shared_ptr<SpStream> SpRpc::ReadHeader(const SpStream& frame, SpObjectPtr& header) {
    auto u = SpPacker::Unpack(frame);
    if (!u) throw Error("SpRpc Dispatch: the frame does not unpack");
    // Unpack returns its stream positioned at the end, hence the rewind. After decoding, the
    // stream stands behind the header, where the hooks and DecodeBody continue.
    u->SetPosition(0);
    header = host_->Codec().Decode(package_, *u);
    if (!header) {
        SpStreamPool::Collect(std::move(u));
        throw Error("SpRpc Dispatch: the package header cannot be read");
    }
    return u;
}

namespace {

// The body, or null when nothing follows the header.
SpObjectPtr DecodeBody(SpTypeManager& manager, SpType* type, SpStream& u) {
    if (!type || u.Position() >= u.Tail()) return nullptr;
    return manager.Codec().Decode(type, u);
}

}  // namespace

std::optional<SpRpcResult> SpRpc::DispatchResponse(std::shared_ptr<SpStream> u, int32_t session,
                                                   bool withHooks) {
    SpProtocolPtr protocol;
    if (withHooks) {
        // The hook sees the protocol while the session is still in the table; the entry is removed
        // afterwards whatever the hook answers. The mutex is not held during the call, so the hook
        // can use methods that lock it.
        protocol = SessionProtocol(session);
        bool native = !hooks_.OnResponseData || hooks_.OnResponseData(u, protocol.get(), session);
        TakeSession(session, protocol);
        // The stream is not handed back to the pool on this path, since the hook received the
        // shared pointer and may still hold it.
        if (!native) {
            SpRpcResult r(session, protocol, SpRpcOp::Response, nullptr);
            r.LuaHandled = true;
            return r;
        }
    } else {
        TakeSession(session, protocol);
    }
    // Catches both an absent session and one remembered with a null protocol.
    if (!protocol) {
        GameLogger::LogError("not contain session: " + std::to_string(session));
        SpStreamPool::Collect(std::move(u));
        return std::nullopt;
    }
    SpObjectPtr body;
    if (protocol->Response && attached_) body = DecodeBody(*attached_, protocol->Response.get(), *u);
    SpStreamPool::Collect(std::move(u));
    return SpRpcResult(session, protocol, SpRpcOp::Response, body);
}

std::optional<SpRpcResult> SpRpc::Dispatch(const SpStream& frame) {
    return DispatchFrame(frame, true);
}

std::optional<SpRpcResult> SpRpc::DispatchNative(const SpStream& frame) {
    return DispatchFrame(frame, false);
}

std::optional<SpRpcResult> SpRpc::DispatchFrame(const SpStream& frame, bool withHooks) {
    SpObjectPtr header;
    auto u = ReadHeader(frame, header);
    SpObjectPtr sessionNode = header->Get("session");
    int32_t session = sessionNode ? sessionNode->AsInt() : 0;
    SpObjectPtr typeNode = header->Get("type");
    if (!typeNode) return DispatchResponse(std::move(u), session, withHooks);

    int32_t tag = typeNode->AsInt();
    if (withHooks && hooks_.OnRequestData && !hooks_.OnRequestData(u, tag)) return std::nullopt;
    // Has to name the manager the protocol came from, because its codec decodes the body below.
    SpTypeManager* owner = host_.get();
    SpProtocolPtr protocol = host_->GetProtocolPtrByTag(tag);
    // Native dispatch also knows the attached schema's requests.
    if (!withHooks && !protocol && attached_) {
        owner = attached_.get();
        protocol = attached_->GetProtocolPtrByTag(tag);
    }
    if (!protocol) {
        GameLogger::LogError("not find sproto message id, " + std::to_string(tag));
        SpStreamPool::Collect(std::move(u));
        return std::nullopt;
    }
    SpObjectPtr body = DecodeBody(*owner, protocol->Request.get(), *u);
    // Lets PackResponse find the response type when this request is answered.
    if (session != 0) SetSession(session, protocol);
    SpStreamPool::Collect(std::move(u));
    return SpRpcResult(session, protocol, SpRpcOp::Request, body);
}

void SpRpc::RememberSession(int32_t session, SpProtocolPtr protocol, int32_t tag) {
    if (session == 0) return;
    // The tag matters only when no protocol is given. A tag that finds nothing still stores the
    // session, with a null protocol.
    if (!protocol && attached_) protocol = attached_->GetProtocolPtrByTag(tag);
    SetSession(session, std::move(protocol));
}

}  // namespace client
