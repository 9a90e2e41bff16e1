#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "update/PackageDownloadWorker.h"
#include "update/UpdateData.h"

namespace client {

enum class DownloadResult : std::int32_t { None = 0, Finish = 1, AttemptIn = 2, ErrorQuit = 3 };

// The download host: a scene object ("Downloader" followed by its key, e.g.
// "Downloader-1") that owns one download worker, checks it once a frame and
// reports a finished download, then removes itself. A worker that ended
// failed leaves the host idle: its failures went to the error callback.
// One host per key; key -1 is the main update, an extension's id its module.
class Downloader : public engine::Behaviour {
public:
    using ResultCallback = std::function<void(DownloadResult)>;

    ~Downloader() override;

    // The living host of the key, or a new one registered under it.
    static Downloader* Create(std::int32_t key);
    // The living host of the key, if any.
    static Downloader* Find(std::int32_t key);

    void Init(std::int32_t key) { key_ = key; }
    // Starts a worker over the data's download list with the callbacks
    // (progress, error and md5 on the worker's thread); a worker from an
    // earlier Startup is ended first.
    void Startup(const UpdateData& data, ResultCallback onResult,
                 PackageDownloadWorker::ProgressCallback onProgress,
                 PackageDownloadWorker::ErrorCallback onError, PackageDownloadWorker::Md5Callback onMd5Check);
    // Removes the host's scene object.
    void Dispose();

    std::int32_t key() const { return key_; }
    DownloadResult result() const { return result_; }
    bool running() const { return running_; }
    const UpdateData& data() const { return data_; }
    PackageDownloadWorker* worker() const { return worker_.get(); }
    // Shorter worker limits for the next Startup (tests).
    void SetWorkerTimeouts(int responseMs, int readMs);

    // A byte count as shown to the player: above 1048575 bytes "#0.00MB",
    // from 1024 bytes "#0.00KB", else the number followed by "B".
    static std::string FormatSize(std::int64_t bytes);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::int32_t key_ = 0;
    UpdateData data_;
    std::unique_ptr<PackageDownloadWorker> worker_;
    DownloadResult result_ = DownloadResult::None;
    ResultCallback onResult_;
    bool running_ = false;
    int responseTimeoutMs_ = PackageDownloadWorker::kResponseTimeoutMs;
    int readTimeoutMs_ = PackageDownloadWorker::kReadTimeoutMs;
};

}  // namespace client
