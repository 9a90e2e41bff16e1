// The app parameter file (AppParamSetting.txt of the package) as the start
// reads it, with the SDK's channel message and the remembered channel: the
// text is split at the first NUL into the file and the channel message.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/config/GData.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/ParamMgr.h"

using client::ParamMgr;

namespace {
std::string g_channelMsg;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    client::GameLogger::s_logToggleArr.fill(false);
    engine::Application::SetPersistentDataPath("/tmp/fuzz-app-param");
    ParamMgr::channelMsgSource = [] { return g_channelMsg; };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t nul = text.find('\0');
    g_channelMsg = nul == std::string::npos ? "" : text.substr(nul + 1);
    if (nul != std::string::npos) text.resize(nul);

    try {
        auto p = client::AppParam::FromJson(text);
        // What reads writes back and reads again the same.
        auto back = client::AppParam::FromJson(p.ToJson());
        if (back.channel != p.channel || back.identifier != p.identifier) std::abort();
    } catch (const std::exception&) {
    }
    ParamMgr::param.reset();
    engine::Prefs::DeleteAll();
    ParamMgr::ApplySettingsText(text);
    ParamMgr::param.reset();
    return 0;
}
