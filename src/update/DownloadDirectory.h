#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace client {

class UpdateData;

// The folder that receives an update's packages: chosen for the download's
// total size, with every package still to fetch pointed into it, the files
// of an earlier update that this one no longer wants removed, and the
// update's description kept in it as "updateInfo.txt". Main thread only.
class DownloadDirectory {
public:
    // What the platform does for the folder; the composition root points
    // these at the platform bridge. Unset: the persistent data folder
    // followed by "/Brinx3d_update", and no folder can be created.
    struct Platform {
        std::function<std::string(std::int64_t neededBytes)> downloadPathByNeedSize;
        std::function<bool(const std::string& path)> createDirectory;
    };
    static Platform platform;

    static constexpr const char* kInfoFileName = "updateInfo.txt";
    // Largest earlier description read back.
    static constexpr std::uintmax_t kMaxInfoFileBytes = 1 << 20;

    // Prepares current for the data's download; true when a folder is ready.
    // Without one nothing else is done: no package is pointed anywhere.
    static bool Initialize(UpdateData& data, const std::string& attachMsg);
    // The folder of the current download; empty when none could be prepared.
    static const std::string& current();

private:
    static void ResetSavePath(UpdateData& data);
    static void RemoveStaleFiles(const UpdateData& data);
    static void WriteInfo(const std::string& attachMsg);
};

}  // namespace client
