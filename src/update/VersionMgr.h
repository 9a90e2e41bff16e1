#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "update/VersionData.h"

namespace client {

class WReader;

// The app version and the resource version in force. Reads the packaged
// version file from the streaming-assets folder (over the streaming reader,
// a few frames later) and the downloaded copy from the persistent data
// folder; only the resource version is ever taken from the copy, and a copy
// made for another app version, or one that cannot be read, is thrown away
// with every downloaded resource. Main thread only.
class VersionMgr {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kFileName = "version.txt";
    // Its stored name in both folders.
    static constexpr const char* kStoredName = "ver_info.txt";
    // The built-in text resource with the package's pack time.
    static constexpr const char* kPackTimeResource = "packTimeCfg";
    // Where downloaded resources are installed, below the persistent data folder.
    static constexpr const char* kDownloadedResFolder = "/res/assets/resources/res";
    // Largest downloaded version file read; a bigger one counts as broken.
    static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

    // Keeps done (replacing an earlier one), drops a read still running and
    // reads the packaged file; the decision step runs when the text is in
    // and invokes done once. An empty or unparsable packaged file is logged
    // and done is never invoked.
    static void Initialize(Callback done);
    // The decision step over a packaged text already read, at once.
    static void Initialize(Callback done, const std::optional<std::string>& internalText);

    static VersionData& data();
    static const std::string& appIdentifer() { return data().aAppIdentifer; }
    static const std::string& resIdentifer() { return data().aResIdentifer; }
    // The resource version in force came from the downloaded copy.
    static bool isInExternal();
    // The built-in "packTimeCfg" text; none when the package has none.
    static const std::optional<std::string>& packTime();
    // The resource version's parts written together, every part after the
    // first padded to two digits: 1.10.5.0 gives "1100500".
    static std::string bundleVersion();
    // The read of the packaged file in progress, if any (tests).
    static WReader* reader();

    // Four-part versions compared part by part: -1 when either text is empty
    // or not four parts, or when a is newer; 1 when b is newer; 0 when equal.
    // A part that is not a decimal number throws client::Error.
    static int iCompare(const std::string& a, const std::string& b);
    static bool Compare(const std::string& a, const std::string& b) { return iCompare(a, b) <= 0; }
    // The same over the first two parts; -1 when either has fewer than two.
    static int iCompareBigVersion(const std::string& a, const std::string& b);
    // One step up or down at part index (0 to 3); a bad index or version is
    // logged and the version comes back unchanged.
    static std::string IncrVerByIndex(const std::string& version, int index, bool up);
    // Initialize, then raise the app version's third part (the resource
    // version becomes the same), call callback and save to the packaged file.
    static void IncrAppVer(Callback callback);
    // Initialize, then raise the resource version's fourth part (the app
    // version becomes the same), call callback and save to the packaged file.
    static void IncrResVer(Callback callback);
    // Writes data as pretty-printed JSON, replacing the file; no path means
    // the packaged file. A failure throws client::Error, the old file kept.
    static void SaveToFile(const std::optional<std::string>& path = std::nullopt);
    // Deletes the downloaded version file, every downloaded resource and the
    // stored md5s of the installed extension modules.
    static void DeleteExternalFiles();

    static std::string InternalPath();
    static std::string ExternalPath();
};

}  // namespace client
