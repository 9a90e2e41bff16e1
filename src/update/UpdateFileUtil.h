#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace client {

// File and manifest helpers of the hot update.
class UpdateFileUtil {
public:
    // The MD5 of the whole file as 32 lower-case hexadecimal digits; on any
    // failure logs "GetMD5FromFile error, exp: " with the reason and gives "".
    static std::string GetMD5FromFile(const std::string& path);

    // True when the JSON value is an object with every key. `missing` lists
    // the missing keys in list order, each followed by ", " unless it is the
    // last key asked for. An empty key list gives false.
    static bool CheckKeys(const nlohmann::json& object, const std::vector<std::string>& keys,
                          std::string& missing);
    static bool CheckKeys(const nlohmann::json& object, const std::vector<std::string>& keys);
};

}  // namespace client
