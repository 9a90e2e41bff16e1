#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Error.h"
#include "update/PackageInfo.h"

namespace engine {
class HttpGet;
}

namespace client {

enum class WorkerState : std::int32_t {
    None = 0,
    Begin = 1,  // a request is under way
    End = 2,    // the current package finished, or the worker was stopped
    Error = 3,  // the last attempt failed
};

// One progress report of a worker, handed over by value.
struct DownloadProgress {
    std::int32_t fileIndex = 0;    // the current package, from 0
    std::int32_t fileCount = 0;    // packages in the list
    std::int32_t readSize = 0;     // bytes of the last read
    std::int64_t currentSize = 0;  // bytes of the current package in its file, resumed part included
    std::int64_t targetSize = 0;   // the package's size from the manifest
};

// A finished file whose md5 is not the package's.
class Md5MismatchException : public Error {
public:
    using Error::Error;
};

// Downloads the packages of an update one after another into their save
// paths, on a thread of its own: a partial file is resumed with a range
// request (and started over when the server answers the whole file), every
// finished file is checked against its md5, and a package gets four
// attempts. The callbacks run on the worker's thread and only hand their
// data over; Destroy (or destruction) stops the thread and joins it, after
// which no callback runs. isDone, IsError and the counters may be read from
// any thread.
class PackageDownloadWorker {
public:
    using ProgressCallback = std::function<void(DownloadProgress)>;
    using ErrorCallback = std::function<void()>;
    // None before a finished file is hashed, its md5 after.
    using Md5Callback = std::function<void(const std::optional<std::string>&)>;

    static constexpr int kResponseTimeoutMs = 10000;
    static constexpr int kReadTimeoutMs = 15000;
    static constexpr int kMaxRetries = 3;

    explicit PackageDownloadWorker(std::vector<PackageInfo> list);
    ~PackageDownloadWorker();
    PackageDownloadWorker(const PackageDownloadWorker&) = delete;
    PackageDownloadWorker& operator=(const PackageDownloadWorker&) = delete;

    // Set before Start.
    ProgressCallback onProgress;
    ErrorCallback onError;
    Md5Callback onMd5Check;
    // Shorter limits for tests; before Start.
    void SetTimeouts(int responseMs, int readMs);

    // An empty list is done at once; otherwise the thread starts with the
    // first package. Later calls do nothing.
    void Start();
    // Every package finished, or the last attempt of one failed.
    bool isDone() const;
    bool IsError() const;
    // Stops the transfer in progress and the thread; returns once the thread
    // has ended. Not from the worker's own callbacks.
    void Destroy();

    WorkerState state() const;
    int index() const;
    int retries() const;
    int count() const { return static_cast<int>(list_.size()); }
    // Bytes in each package's file, as last counted.
    std::int64_t byteCount(int index) const;

private:
    void Run();
    bool Attempt(int index);
    bool Finish(int index);
    void Failure(int index, const std::string& error);
    void CallProgress(const DownloadProgress& p);
    void CallError();
    void CallMd5(const std::optional<std::string>& md5);

    const std::vector<PackageInfo> list_;
    std::unique_ptr<std::atomic<std::int64_t>[]> counters_;
    int responseTimeoutMs_ = kResponseTimeoutMs;
    int readTimeoutMs_ = kReadTimeoutMs;
    std::string extraCaFile_;

    // State, index and retries change together, under this lock.
    mutable std::mutex stateMutex_;
    WorkerState state_ = WorkerState::None;
    int index_ = 0;
    int retries_ = 0;
    bool retryPending_ = false;

    std::atomic<bool> stop_{false};
    std::mutex callbackMutex_;  // a callback runs only while the worker is not stopped
    std::mutex requestMutex_;   // guards request_ for Destroy
    engine::HttpGet* request_ = nullptr;
    std::int32_t readSize_ = 0;
    bool started_ = false;
    std::thread thread_;
};

}  // namespace client
