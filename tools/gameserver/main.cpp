// fishgameserver: the loopback game server for the demo.
//   --port N       listen on 127.0.0.1:N (0: an ephemeral port)
//   --key FILE     the server's private key (PEM); made, owner-only, when missing
//   --client-settings FILE  writes the client's "net" settings for this key
//                  (wrapped public key and a fresh unwrapping key)
//   --base-settings FILE    the client settings to start from: the written
//                  file is this one with its "net" keys replaced
//   --mode M       normal (default), login-error, never-answer,
//                  close-on-request, reset-on-request or room-refused
//   --scenario S   default, or table: every fish_net answered, a bomb fish
//                  after the fifth kill, special-death reports (net type -1)
//                  killing what they name (see GameServer::Scenario)
//   --heartbeat-every S     seconds between the server's heartbeat pushes
//                  (default 10)
//   --update-info FILE      the update role: get_update_info's reply fields
//                  as a JSON object (see GameServer::SetUpdateInfo)
//   --notice FILE  request_popup_notice's reply fields as a JSON object
//   --update-manifest FILE  the update manifest, sent as get_update_info's
//                  attach_msg (beside the fields of --update-info)
//   --king-kill    kills the first fish king and the last fish of its people before it
//                  (see GameServer::SetKingKill)
// After answering a client's login it pushes that client a fish every 2 s.
// The chosen port is printed on stdout. Logs name protocols and sessions,
// never keys or request values.

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/runtime/Base64.h"
#include "engine/runtime/SecureRandom.h"
#include "gameserver/GameServer.h"
#include "net/socket/ProtoEncrypt.h"
#include "net/sproto/SpObject.h"

namespace {
std::atomic<bool> s_stop{false};
void OnSignal(int) {
    s_stop = true;
}

std::optional<gameserver::GameServer::Mode> ParseMode(const std::string& name) {
    using Mode = gameserver::GameServer::Mode;
    if (name == "normal") return Mode::Normal;
    if (name == "login-error") return Mode::LoginError;
    if (name == "never-answer") return Mode::NeverAnswer;
    if (name == "close-on-request") return Mode::CloseOnRequest;
    if (name == "reset-on-request") return Mode::ResetOnRequest;
    if (name == "room-refused") return Mode::RoomRefused;
    return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    double heartbeatEvery = 10;
    gameserver::GameServer::Mode mode = gameserver::GameServer::Mode::Normal;
    bool kingKill = false;
    gameserver::GameServer::Scenario scenario = gameserver::GameServer::Scenario::Default;
    std::string keyPath, settingsPath, baseSettingsPath, updateInfoPath, noticePath, manifestPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool ok = true;
        if (a == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (a == "--key" && i + 1 < argc) {
            keyPath = argv[++i];
        } else if (a == "--client-settings" && i + 1 < argc) {
            settingsPath = argv[++i];
        } else if (a == "--base-settings" && i + 1 < argc) {
            baseSettingsPath = argv[++i];
        } else if (a == "--update-info" && i + 1 < argc) {
            updateInfoPath = argv[++i];
        } else if (a == "--notice" && i + 1 < argc) {
            noticePath = argv[++i];
        } else if (a == "--update-manifest" && i + 1 < argc) {
            manifestPath = argv[++i];
        } else if (a == "--scenario" && i + 1 < argc) {
            const std::string name = argv[++i];
            ok = name == "default" || name == "table";
            if (name == "table") scenario = gameserver::GameServer::Scenario::Table;
        } else if (a == "--king-kill") {
            kingKill = true;
        } else if (a == "--heartbeat-every" && i + 1 < argc) {
            heartbeatEvery = std::atof(argv[++i]);
            ok = heartbeatEvery > 0;
        } else if (a == "--mode" && i + 1 < argc) {
            auto parsed = ParseMode(argv[++i]);
            ok = parsed.has_value();
            if (ok) mode = *parsed;
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr
                << "usage: fishgameserver [--port N] [--key FILE] [--client-settings FILE]\n"
                   "                      [--base-settings FILE] [--mode M] [--heartbeat-every S]\n"
                   "                      [--update-info FILE] [--notice FILE] [--update-manifest FILE]\n"
                   "                      [--king-kill] [--scenario default|table]\n";
            return 2;
        }
    }
    try {
        engine::RsaKeyPair key = keyPath.empty() ? engine::RsaKeyPair::Generate(2048)
                                                 : engine::RsaKeyPair::LoadOrCreatePemFile(keyPath);
        if (!settingsPath.empty()) {
            engine::Bytes unwrap = engine::SecureRandomBytes(8);
            engine::Bytes wrapped =
                client::ProtoEncrypt::WrapServerKey(key.PublicKey().ToSubjectPublicKeyInfoDer(), unwrap);
            nlohmann::json j = nlohmann::json::object();
            if (!baseSettingsPath.empty()) {
                std::ifstream base(baseSettingsPath);
                j = nlohmann::json::parse(base, nullptr, false);
                if (!base || !j.is_object())
                    throw std::runtime_error("cannot read the base settings " + baseSettingsPath);
            }
            j["net"]["serverPublicKey"] = engine::Base64Encode(wrapped);
            j["net"]["serverKeyUnwrapKey"] = engine::Base64Encode(unwrap);
            std::ofstream out(settingsPath, std::ios::trunc);
            out << j.dump(2) << "\n";
        }
        gameserver::GameServer server(std::move(key));
        server.SetMode(mode);
        server.SetKingKill(kingKill);
        server.SetScenario(scenario);
        auto readAll = [](const std::string& path) {
            std::ifstream in(path, std::ios::binary);
            if (!in) throw std::runtime_error("cannot read " + path);
            std::stringstream ss;
            ss << in.rdbuf();
            return ss.str();
        };
        if (!updateInfoPath.empty() || !manifestPath.empty()) {
            nlohmann::json info = updateInfoPath.empty() ? nlohmann::json::object()
                                                         : nlohmann::json::parse(readAll(updateInfoPath));
            if (!manifestPath.empty()) info["attach_msg"] = readAll(manifestPath);
            server.SetUpdateInfo(info.dump());
        }
        if (!noticePath.empty()) server.SetNotice(readAll(noticePath));
        server.SetLog([](const std::string& text) { std::cerr << "fishgameserver: " << text << std::endl; });
        if (!server.Start(static_cast<uint16_t>(port))) {
            std::cerr << "fishgameserver: cannot listen on port " << port << std::endl;
            return 1;
        }
        std::cout << server.Port() << std::endl;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        int ticks = 0;
        const int heartbeatTicks = std::max(1, static_cast<int>(heartbeatEvery * 10 + 0.5));
        while (!s_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ++ticks;
            // A heartbeat push keeps idle clients' receive clocks fresh; the
            // server itself sends each logged-in client a fish every 2 s.
            if (ticks % heartbeatTicks == 0) server.Push("heartbeat");
        }
        server.Stop();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "fishgameserver: " << e.what() << std::endl;
        return 1;
    }
}
