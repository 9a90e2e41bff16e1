#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "net/socket/INetStateListener.h"
#include "net/sproto/SpObject.h"

namespace client {

class NetSocket;
struct SpRpcResult;

// The launch report: once per run the device's identifiers go to the
// default game server as one "upload_msg" request, over a connection of its
// own (no heartbeat, enciphered, the game's schemas), independent of the
// player's login. It lives on the object "StartAppUploadObj", which goes
// once the answer has come, or once the connection failed or was lost:
// nothing is retried, and nothing is sent twice.
class StartAppUpload : public engine::Behaviour, public INetStateListener {
public:
    static constexpr const char* kObjectName = "StartAppUploadObj";
    static constexpr const char* kProtoName = "upload_msg";

    // The running report, or null.
    static StartAppUpload* s_instance;
    // Empty until a report is built; then its id, for the rest of the run.
    static std::string uploadUUID;

    // Makes the object and starts: the distribution channel and the build's
    // platform number go into the request.
    static void Initialize(std::int32_t promoteChannel, std::int32_t phonePlatform);

    void Init();
    void OnNetStateChanged(NetState state, const engine::Value& param) override;

    // The device record as sent: keys imei, androidid, mac, idfa, ua, oaid,
    // uuid in that order, empty ones left out except uuid.
    static std::string BuildDeviceRecord(const std::string& uuid);
    // The record with each identifier's value masked, for the log.
    static std::string MaskedRecord(const std::string& record);

    // The socket's receive handler: only the answer to the report counts.
    void OnRecvData(const SpRpcResult& result);

    NetSocket* socket() const { return socket_.get(); }
    bool sent() const { return sent_; }

    static void ResetForTest();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UploadStartApp();
    void Finish();

    std::unique_ptr<NetSocket> socket_;
    bool sent_ = false;
    std::int32_t promoteChannel_ = 0;
    std::int32_t phonePlatform_ = 0;
};

}  // namespace client
