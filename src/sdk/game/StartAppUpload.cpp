#include "sdk/game/StartAppUpload.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "combat/table/MyInfoMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TracedError.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/NetSocket.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpDebugDump.h"
#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpRpc.h"
#include "sdk/game/AppMisc.h"
#include "update/ServerCfg.h"

namespace client {

StartAppUpload* StartAppUpload::s_instance = nullptr;
std::string StartAppUpload::uploadUUID;

namespace {
constexpr const char* kMask = "******";
}

void StartAppUpload::Initialize(std::int32_t promoteChannel, std::int32_t phonePlatform) {
    auto* obj = engine::SceneObject::Create(kObjectName);
    engine::DontDestroyOnLoad(obj);
    auto* upload = obj->AddComponent<StartAppUpload>();
    upload->promoteChannel_ = promoteChannel;
    upload->phonePlatform_ = phonePlatform;
    s_instance = upload;
    upload->Init();
}

void StartAppUpload::Init() {
    const QUpdater::ServerConfItem server = QUpdater::ServerCfg::instance().GetDefaultServerCfg();
    int port = 0;
    const auto [end, ec] = std::from_chars(server.port.data(), server.port.data() + server.port.size(), port);
    if (server.ip.empty() || ec != std::errc() || end != server.port.data() + server.port.size() ||
        port <= 0 || port > 65535) {
        // The server list has said what is missing; the report is not made.
        GameLogger::Log("StartAppUpload.Init: no default game server (\"" + server.ip + "\", port \"" +
                        server.port + "\"), nothing reported");
        Finish();
        return;
    }
    socket_ = std::make_unique<NetSocket>(false);
    socket_->AddStateListener(this);
    if (!socket_->Initialize(
            GameSchemas::ServerToClient(), GameSchemas::ClientToServer(), GameSchemas::kPackageType,
            [this](const SpRpcResult& r) { OnRecvData(r); }, true)) {
        Finish();
        return;
    }
    socket_->Connect(server.ip, port, false);
    GameLogger::LogGreen("StartAppUpload.Init,start to connect");
}

void StartAppUpload::Update() {
    if (socket_) socket_->Update();
}

void StartAppUpload::OnDestroy() {
    if (socket_) {
        socket_->RemoveStateListener(this);
        socket_->Close();
        socket_.reset();
    }
    if (s_instance == this) s_instance = nullptr;
}

void StartAppUpload::Finish() {
    if (socket_) socket_->Close();
    engine::Destroy(sceneObject());
}

void StartAppUpload::OnNetStateChanged(NetState state, const engine::Value& param) {
    GameLogger::Log(engine::Format("network state:{0}, param:{1}", std::string(NetStateName(state)), param));
    if (state == NetState::ConnectSuccess && !sent_) {
        UploadStartApp();
    } else if (state == NetState::ConnectFail || state == NetState::Disconnect || state == NetState::Error) {
        // No retry: the report is simply not made in this run, and the
        // connection is not kept open for nothing.
        GameLogger::LogWarning(std::string("StartAppUpload: the connection ended (") +
                               std::string(NetStateName(state)) + ")" +
                               (sent_ ? ", no answer to the report" : ", nothing reported"));
        Finish();
    }
}

std::string StartAppUpload::BuildDeviceRecord(const std::string& uuid) {
    using OrbSdk::AppMisc;
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    auto put = [&](const char* key, const std::string& value) {
        if (!value.empty()) record[key] = value;
    };
    put("imei", AppMisc::GetDeviceIMEI());
    put("androidid", AppMisc::GetAndroidId());
    put("mac", AppMisc::GetMacAddress());
    put("idfa", AppMisc::GetIDFA());
    put("ua", AppMisc::GetWebViewUserAgent());
    put("oaid", MyInfoMgr::instance().oaid());
    record["uuid"] = uuid;
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string StartAppUpload::MaskedRecord(const std::string& record) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(record, nullptr, false);
    if (!j.is_object()) return kMask;
    for (auto& [key, value] : j.items()) value = kMask;
    return j.dump();
}

void StartAppUpload::UploadStartApp() {
    uploadUUID = OrbSdk::AppMisc::RandomUUID();
    const std::string record = BuildDeviceRecord(uploadUUID);
    auto request = SpObject::Table(
        {"otype", 1, "phone_platform", phonePlatform_, "promote_channel", promoteChannel_, "msgobj", record});
    GameLogger::Log("StartAppUpload.UploadStartApp");
    // The identifiers stay out of the log.
    auto shown = SpObject::Table({"otype", 1, "phone_platform", phonePlatform_, "promote_channel",
                                  promoteChannel_, "msgobj", MaskedRecord(record)});
    SpDebugDump::LogDump(shown.get());
    socket_->Send(kProtoName, request);
    sent_ = true;
}

void StartAppUpload::OnRecvData(const SpRpcResult& result) {
    try {
        if (result.Op != SpRpcOp::Response || !result.Protocol || result.Protocol->Name != kProtoName) return;
        GameLogger::Log("upload_msg.response");
        SpDebugDump::LogDump(result.Data.get());
        if (const std::int32_t code = SpObject::GetInt(result.Data, "error_code"); code != 0)
            GameLogger::LogError("StartAppUpload: the server refused the report, error_code " +
                                 std::to_string(code));
        Finish();
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("update onRecvData error, exp: ") + e.what());
        GameLogger::LogError("environment stackTrace: " + engine::CurrentStackTrace());
    }
}

void StartAppUpload::ResetForTest() {
    if (s_instance) engine::DestroyImmediate(s_instance->sceneObject());
    s_instance = nullptr;
    uploadUUID.clear();
}

}  // namespace client
