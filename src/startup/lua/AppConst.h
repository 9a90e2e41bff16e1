#pragma once

#include <cstdint>
#include <string>

namespace client {

// Framework settings the scripts read and write through the bindings. The
// client itself consults only UseFileList, LuaFileListName, the two keys,
// AppName and FrameworkRoot. The keys and addresses are settings
// ("resources.LuaSecretKey", "resources.res_screct_key", "resources.ExtName",
// "resources.WebUrl"), read when first asked for.
class AppConst {
public:
    static constexpr bool DebugMode = false;
    static constexpr bool ExampleMode = false;
    static constexpr std::int32_t TimerInterval = 1;
    static constexpr const char* AppName = "LuaFramework";
    static constexpr const char* LuaTempDir = "Lua/";
    static constexpr const char* AppPrefix = "LuaFramework_";

    static std::string ExtName();
    static std::string WebUrl();

    static std::string UserId;
    static std::int32_t SocketPort;
    static std::string SocketAddress;
    static bool UseFileList;
    static std::string LuaFileListName;

    // The script key and the bundle password: from the settings until the
    // scripts assign them.
    static std::string LuaSecretKey();
    static void SetLuaSecretKey(std::string key);
    static std::string res_screct_key();
    static void SetResScrectKey(std::string key);

    // The engine's application data folder + "/LuaFramework".
    static std::string FrameworkRoot();

    // Back to the initial values (tests).
    static void Reset();
};

}  // namespace client
