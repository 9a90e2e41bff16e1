#pragma once

#include <string>

#include "foundation/config/GDataType.h"

namespace client {

// The client's persistent key/value store for small facts that outlive a run,
// kept in the engine's stored preferences. A key that was written reads back
// as written, even when the text is empty; only a key never written gives the
// caller's default. The store keeps the texts it is given, except under the
// scripts' password keys (Password, LoginKeyPwd), which it keeps only in
// protected form (the device key store's) and gives back in clear; other
// callers protect credentials themselves. Main thread only.
class GData {
public:
    static void SetStr(const std::string& key, const std::string& value);
    static std::string GetStr(const std::string& key, const std::string& def);
    static void Set(GDataType key, const std::string& value);
    static std::string Get(GDataType key, const std::string& def);

    // A JSON array of one-member objects (sub-key to string) under one key.
    static void SetJsonData(GDataType key, const std::string& subKey, const std::string& value);
    static std::string GetJsonData(GDataType key, const std::string& subKey, const std::string& def);
    static void ClearJsonData(GDataType key);
};

}  // namespace client
