#pragma once

#include <functional>
#include <optional>
#include <string>

#include "update/VersionData.h"

namespace client {

// The app version and the resource version in force. Reads the packaged
// version file from the streaming-assets folder and the downloaded copy from
// the persistent data folder. Main thread only.
class VersionMgr {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kFileName = "version.txt";
    // Its stored name in both folders.
    static constexpr const char* kStoredName = "ver_info.txt";

    // Reads the packaged file and decides which versions are in force, then
    // invokes done once. An empty or unparsable packaged file is logged and
    // done is never invoked.
    static void Initialize(Callback done);
    // The decision step over a packaged text already read.
    static void Initialize(Callback done, const std::optional<std::string>& internalText);

    static VersionData& data();
    static const std::string& appIdentifer() { return data().aAppIdentifer; }
    static const std::string& resIdentifer() { return data().aResIdentifer; }
    // The resource version in force came from the downloaded copy.
    static bool isInExternal();

    // -1 when either text is malformed or a is newer, 1 when b is newer, 0 when equal.
    static int iCompare(const std::string& a, const std::string& b);
    // Deletes the downloaded version file and downloaded resource folders.
    static void DeleteExternalFiles();

    static std::string InternalPath();
    static std::string ExternalPath();
};

}  // namespace client
