// The first-resource list (first_res_init.json of the package): each entry
// becomes an item with its size read from the listed text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "foundation/log/GameLogger.h"
#include "update/FirstResInitMgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    client::GameLogger::s_logToggleArr.fill(false);
    engine::Application::SetPersistentDataPath("/tmp/fuzz-first-res");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto items = client::FirstResInitMgr::ParseList(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& item : items)
        if (item.sizeBytes < 0 || item.localPath.empty()) std::abort();
    return 0;
}
