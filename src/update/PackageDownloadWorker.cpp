#include "update/PackageDownloadWorker.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/assets/HttpGet.h"
#include "engine/core/TracedError.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/log/GameLogger.h"
#include "update/UpdateFileUtil.h"

namespace client {

namespace fs = std::filesystem;

namespace {

std::string StatusName(long status) {
    switch (status) {
        case 200:
            return "OK";
        case 206:
            return "PartialContent";
        case 301:
            return "MovedPermanently";
        case 302:
            return "Found";
        case 400:
            return "BadRequest";
        case 403:
            return "Forbidden";
        case 404:
            return "NotFound";
        case 416:
            return "RequestedRangeNotSatisfiable";
        case 500:
            return "InternalServerError";
        case 502:
            return "BadGateway";
        case 503:
            return "ServiceUnavailable";
        default:
            return std::to_string(status);
    }
}

bool IsFile(const std::string& path, std::int64_t* length) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    const auto size = fs::file_size(path, ec);
    *length = ec ? 0 : static_cast<std::int64_t>(size);
    return true;
}

}  // namespace

PackageDownloadWorker::PackageDownloadWorker(std::vector<PackageInfo> list)
    : list_(std::move(list)),
      counters_(std::make_unique<std::atomic<std::int64_t>[]>(list_.size())),
      extraCaFile_(engine::HttpGet::ExtraCaFileFromSettings()) {
    for (size_t i = 0; i < list_.size(); ++i) counters_[i] = 0;
}

PackageDownloadWorker::~PackageDownloadWorker() {
    Destroy();
}

void PackageDownloadWorker::SetTimeouts(int responseMs, int readMs) {
    responseTimeoutMs_ = responseMs;
    readTimeoutMs_ = readMs;
}

WorkerState PackageDownloadWorker::state() const {
    std::lock_guard lock(stateMutex_);
    return state_;
}
int PackageDownloadWorker::index() const {
    std::lock_guard lock(stateMutex_);
    return index_;
}
int PackageDownloadWorker::retries() const {
    std::lock_guard lock(stateMutex_);
    return retries_;
}
std::int64_t PackageDownloadWorker::byteCount(int i) const {
    return i >= 0 && i < count() ? counters_[static_cast<size_t>(i)].load() : 0;
}

bool PackageDownloadWorker::isDone() const {
    std::lock_guard lock(stateMutex_);
    return (state_ == WorkerState::End && index_ >= count()) ||
           (state_ == WorkerState::Error && retries_ >= kMaxRetries);
}

bool PackageDownloadWorker::IsError() const {
    std::lock_guard lock(stateMutex_);
    return state_ == WorkerState::Error;
}

void PackageDownloadWorker::Start() {
    if (started_ || stop_) return;
    started_ = true;
    if (list_.empty()) {
        std::lock_guard lock(stateMutex_);
        state_ = WorkerState::End;
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

void PackageDownloadWorker::Destroy() {
    {
        // Waits for a callback in progress; none starts afterwards.
        std::lock_guard lock(callbackMutex_);
        stop_ = true;
    }
    {
        std::lock_guard lock(stateMutex_);
        state_ = WorkerState::End;
    }
    {
        std::lock_guard lock(requestMutex_);
        if (request_) request_->Cancel();
    }
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void PackageDownloadWorker::CallProgress(const DownloadProgress& p) {
    std::lock_guard lock(callbackMutex_);
    if (!stop_ && onProgress) onProgress(p);
}
void PackageDownloadWorker::CallError() {
    std::lock_guard lock(callbackMutex_);
    if (!stop_ && onError) onError();
}
void PackageDownloadWorker::CallMd5(const std::optional<std::string>& md5) {
    std::lock_guard lock(callbackMutex_);
    if (!stop_ && onMd5Check) onMd5Check(md5);
}

void PackageDownloadWorker::Run() {
    GameLogger::Log("download thread start");
    while (!stop_) {
        const int i = index();
        if (i >= count()) break;
        bool ok = false;
        std::string error;
        try {
            ok = Attempt(i);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (stop_) break;
        if (ok) {
            std::lock_guard lock(stateMutex_);
            ++index_;
            retries_ = 0;
            continue;
        }
        Failure(i, error);
        if (isDone()) break;
    }
    if (isDone()) GameLogger::Log("download thread stop");
}

// One attempt at the package: true when its file is complete and checked;
// a failure throws.
bool PackageDownloadWorker::Attempt(int i) {
    const PackageInfo& p = list_[static_cast<size_t>(i)];
    std::atomic<std::int64_t>& counter = counters_[static_cast<size_t>(i)];
    {
        std::lock_guard lock(stateMutex_);
        if (retryPending_) ++retries_;
        retryPending_ = false;
        state_ = WorkerState::Begin;
    }
    readSize_ = 0;
    const std::string& path = p.fullPath();
    GameLogger::Log("request savePath: " + path);
    if (path.empty()) throw Error("no save path for " + p.name());

    std::int64_t have = 0;
    const bool exists = IsFile(path, &have);
    engine::HttpGet get(p.url());
    get.SetResponseTimeoutMs(responseTimeoutMs_);
    get.SetReadTimeoutMs(readTimeoutMs_);
    get.SetExtraCaFile(extraCaFile_);
    if (exists) {
        GameLogger::Log("断点续传");
        if (have >= p.size()) {
            counter = have;
            return Finish(i);
        }
        get.SetRangeFrom(have);
        GameLogger::Log("Seek: " + std::to_string(have) + ", targetSize: " + std::to_string(p.size()));
    }
    {
        std::lock_guard lock(requestMutex_);
        request_ = &get;
    }
    struct Forget {
        PackageDownloadWorker* w;
        ~Forget() {
            std::lock_guard lock(w->requestMutex_);
            w->request_ = nullptr;
        }
    } forget{this};
    if (stop_) throw Error("stopped");

    UpdateFileUtil::OutFile file;
    std::string failure;
    bool deleteFile = false;
    const bool ok = get.Perform(
        [&](const engine::HttpGet::Response& r) {
            GameLogger::Log("response.StatusCode: " + StatusName(r.status));
            if (r.status == 206) {
                const std::int64_t start = UpdateFileUtil::ContentRangeStart(r.contentRange);
                if (start != have) {
                    failure = "the partial answer starts at byte " + std::to_string(start) + " (\"" +
                              r.contentRange.substr(0, 64) + "\"), the file holds " + std::to_string(have);
                    deleteFile = true;
                    return false;
                }
                file.f = std::fopen(path.c_str(), exists ? "ab" : "wb");
            } else if (r.status == 200) {
                std::error_code ec;
                if (exists) fs::remove(path, ec);
                have = 0;
                file.f = std::fopen(path.c_str(), "wb");
                GameLogger::Log("server not support partial content.");
            } else {
                failure = "the server answered " + std::to_string(r.status) + " " + r.reason.substr(0, 64);
                return false;
            }
            if (!file.f) {
                failure = "cannot open " + path + " for writing";
                return false;
            }
            counter = have;
            GameLogger::Log("CWWW request start.");
            return true;
        },
        [&](const std::uint8_t* data, std::size_t n) {
            if (std::fwrite(data, 1, n, file.f) != n) {
                failure = "cannot write " + path;
                return false;
            }
            readSize_ = static_cast<std::int32_t>(n);
            counter += static_cast<std::int64_t>(n);
            if (p.size() > 0 && counter > p.size()) {
                failure = "the server sent more than the listed " + std::to_string(p.size()) + " bytes";
                deleteFile = true;
                return false;
            }
            CallProgress({i, count(), readSize_, counter.load(), p.size()});
            std::this_thread::yield();
            return true;
        });
    const bool flushed = file.f && std::fflush(file.f) == 0;
    file.Close();
    if (!ok) {
        if (deleteFile) {
            std::error_code ec;
            fs::remove(path, ec);
        }
        throw Error(failure.empty() ? get.Error() : failure);
    }
    if (!flushed) throw Error("cannot write " + path);
    GameLogger::Log("Read m_buffer 0 == m_readSize");
    // A body that ended early keeps its bytes for the next attempt to resume.
    if (p.size() > 0 && counter < p.size())
        throw Error("the body ended after " + std::to_string(counter.load()) + " of " +
                    std::to_string(p.size()) + " bytes");
    return Finish(i);
}

bool PackageDownloadWorker::Finish(int i) {
    const PackageInfo& p = list_[static_cast<size_t>(i)];
    GameLogger::Log("downloadEnd");
    {
        std::lock_guard lock(stateMutex_);
        state_ = WorkerState::End;
    }
    GameLogger::Log("total: " + std::to_string(counters_[static_cast<size_t>(i)].load()) +
                    " read: " + std::to_string(readSize_));
    CallMd5(std::nullopt);
    std::this_thread::yield();
    GameLogger::Log("GetMD5FromFile");
    const std::string md5 = UpdateFileUtil::GetMD5FromFile(p.fullPath());
    CallMd5(md5);
    if (md5 != p.md5()) {
        GameLogger::LogError("server md5: " + p.md5() + " client md5: " + md5 + " savePath: " + p.fullPath());
        // A complete but wrong file would be found complete again by every
        // retry: it goes, so that the retry fetches it anew.
        std::error_code ec;
        fs::remove(p.fullPath(), ec);
        throw Md5MismatchException("md5 mismatch of " + p.fullPath());
    }
    GameLogger::Log("download finish, " + p.url());
    return true;
}

void PackageDownloadWorker::Failure(int i, const std::string& error) {
    const PackageInfo& p = list_[static_cast<size_t>(i)];
    try {
        GameLogger::LogError(engine::Format("download error, url:{0}, exp:{1} ", p.url(), error));
        GameLogger::LogError(engine::CurrentStackTrace());
    } catch (const std::exception& e) {
        GameLogger::LogError("log error");
        GameLogger::LogError(e.what());
    }
    bool retry = false;
    {
        std::lock_guard lock(stateMutex_);
        retry = retries_ < kMaxRetries;
        // A retry shows Error with the count of the failures so far; the
        // count goes up only as the retry begins, so isDone never sees the
        // last count while an attempt is still to come.
        if (retry) {
            state_ = WorkerState::Error;
            retryPending_ = true;
        }
    }
    GameLogger::Log(retry ? "rerequest." : "thread abort.");
    CallError();
    if (!retry) {
        // Done only once the last error has been told.
        std::lock_guard lock(stateMutex_);
        state_ = WorkerState::Error;
    }
}

}  // namespace client
