#include "update/UpdateFileUtil.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Hash.h"
#include "foundation/log/GameLogger.h"

namespace client {

std::string UpdateFileUtil::GetMD5FromFile(const std::string& path) {
    try {
        return engine::Md5FileHex(path);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("GetMD5FromFile error, exp: ") + e.what());
        return {};
    }
}

bool UpdateFileUtil::CheckKeys(const nlohmann::json& object, const std::vector<std::string>& keys,
                               std::string& missing) {
    missing.clear();
    if (keys.empty()) return false;
    bool all = true;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (object.is_object() && object.contains(keys[i])) continue;
        all = false;
        missing += keys[i];
        if (i + 1 < keys.size()) missing += ", ";
    }
    return all;
}

bool UpdateFileUtil::CheckKeys(const nlohmann::json& object, const std::vector<std::string>& keys) {
    std::string missing;
    return CheckKeys(object, keys, missing);
}

}  // namespace client
