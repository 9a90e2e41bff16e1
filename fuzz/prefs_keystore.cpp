// The stored preferences (prefs.json of the persistent folder) and the key
// store's protected values in them: the input up to the first NUL is the
// preferences file, the rest (when there is one) the key file. The
// remembered accounts are read back as the login does, unprotecting them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/KeyStore.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/LoginMgr.h"

namespace {
const char kFolder[] = "/tmp/fuzz-prefs";
// The key the seeds' protected values were made with (bytes 0..31).
std::string FixedKey() {
    std::string key(32, '\0');
    for (int i = 0; i < 32; ++i) key[i] = static_cast<char>(i);
    return key;
}
void Write(const std::string& name, const std::string& content) {
    std::ofstream out(std::string(kFolder) + "/" + name, std::ios::binary | std::ios::trunc);
    out << content;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    client::GameLogger::s_logToggleArr.fill(false);
    std::filesystem::create_directories(kFolder);
    engine::Application::SetPersistentDataPath(kFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t nul = text.find('\0');
    Write(engine::KeyStore::kFileName, nul == std::string::npos ? FixedKey() : text.substr(nul + 1));
    if (nul != std::string::npos) text.resize(nul);
    std::error_code ec;
    std::filesystem::remove(engine::Prefs::FilePath() + ".corrupt", ec);
    Write(std::filesystem::path(engine::Prefs::FilePath()).filename().string(), text);
    engine::Prefs::Reload();

    engine::KeyStore keys(kFolder);
    for (const char* key : {"AccountList", "RefreshToken", "LastAccount", "ChannelSign"}) {
        std::string value = engine::Prefs::GetString(key);
        engine::Prefs::GetInt(key);
        engine::Prefs::GetFloat(key);
        try {
            if (engine::KeyStore::IsProtected(value)) keys.Unprotect(value);
        } catch (const std::exception&) {
        }
    }
    try {
        client::LoginMgr::instance().GetAccountDic();
    } catch (const std::exception&) {
    }
    return 0;
}
