// The settings file (resources/builtin/settings.json or --settings) as the
// start loads it, then the settings read from it as Base64 keys: the bundle
// cipher constants, the script cipher and the game server's wrapped key.
#include "engine/core/Settings.h"

#include <nlohmann/json.hpp>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/script/ScriptLoader.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EncodingUtil.h"
#include "net/socket/ProtoEncrypt.h"

namespace {
const char kPath[] = "/tmp/fuzz-settings.json";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (client::GameLogger::s_logToggleArr.fill(false), true);
    (void)quiet;
    {
        std::ofstream out(kPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Settings::Set(nlohmann::json::object());
    if (!engine::Settings::Load(kPath)) return 0;
    for (const char* path : {"resources.res_screct_key", "resources.cipherIv", "net.serverPublicKey",
                             "logging.logCollectionUrl"}) {
        engine::Settings::GetString(path);
        engine::Settings::GetInt(path, 0);
        engine::Settings::GetNumber(path, 0);
        engine::Settings::GetBool(path, false);
    }
    const engine::Bytes sample(40, 7);
    try {
        client::EncodingUtil::Decrypt(client::EncodingUtil::Encrypt(sample, "fuzzPassword"), "fuzzPassword");
    } catch (const std::exception&) {
    }
    try {
        engine::ScriptLoader loader;
        loader.Decipher(loader.Encipher("return 1"));
    } catch (const std::exception&) {
    }
    try {
        client::ProtoEncrypt cipher;
        cipher.Init();
    } catch (const std::exception&) {
    }
    return 0;
}
