/*
 * Fetches a list of files on one worker thread and publishes the progress through atomics and a
 * name queue under a mutex. Begin starts Run, which hands the item at index() to Fetch and moves
 * on only when that reports Complete. Again repeats the same item, Failed goes through Fail and
 * ends the pass, and Stopped leaves the state as it is. Partial files stay on disk between passes,
 * so a later Fetch continues from their length. Destroy cancels the running request and joins the
 * thread.
 */
#include "update/HttpFileDownloader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/assets/HttpGet.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "update/UpdateFileUtil.h"

namespace client {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    // The parameter is unsigned char because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Uses the error_code overloads, so a missing or unreadable file gives length 0 instead of an
// exception on the worker thread.
std::int64_t FileLength(const std::string& path, bool* exists) {
    std::error_code ec;
    *exists = fs::is_regular_file(path, ec);
    if (!*exists) return 0;
    const auto n = fs::file_size(path, ec);
    return ec ? 0 : static_cast<std::int64_t>(n);
}

}  // namespace

HttpFileDownloader::HttpFileDownloader(engine::Component* host, std::vector<FirstResItem> items)
    : host_(host), items_(std::move(items)), extraCaFile_(engine::HttpGet::ExtraCaFileFromSettings()) {}

// A std::thread that is still joinable when destroyed terminates the program, so the join has to
// happen first.
HttpFileDownloader::~HttpFileDownloader() {
    Destroy();
}

void HttpFileDownloader::SetTimeouts(int requestMs, int readMs) {
    requestTimeoutMs_ = requestMs;
    readTimeoutMs_ = readMs;
}

void HttpFileDownloader::Begin() {
    // The thread stays joinable after Run has returned, so a second Begin does nothing; a new pass
    // needs a new downloader.
    if (thread_.joinable()) return;
    SetState(DownloadState::Ready);
    SetProgress(0, 0);
    if (items_.empty()) {
        SetState(DownloadState::Finish);
        return;
    }
    SetState(DownloadState::Ing);
    // Every fetch runs on the thread: a request on the main thread would
    // hold the frame loop until the host answers.
    thread_ = std::thread([this] { Run(); });
}

// Changes only the published state; ending a transfer is the work of Destroy.
void HttpFileDownloader::Stop() {
    SetState(DownloadState::None);
}

void HttpFileDownloader::Destroy() {
    // Set before the lock is taken: Fetch publishes request_ first and tests stop_ afterwards, so
    // either the request is cancelled here or Fetch sees the flag and never starts it.
    stop_ = true;
    {
        std::lock_guard lock(requestMutex_);
        if (request_) request_->Cancel();
    }
    // A thread cannot join itself, hence the id check.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void HttpFileDownloader::Run() {
    GameLogger::Log("download thread start");
    int retries = 0;
    while (!stop_ && !isDone()) {
        const FirstResItem& item = items_[static_cast<size_t>(index())];
        SetState(DownloadState::Ing);
        std::string error;
        const Outcome outcome = Fetch(item, error);
        if (outcome == Outcome::Stopped || stop_) break;
        if (outcome == Outcome::Failed) {
            Fail(error);
            break;
        }
        if (outcome == Outcome::Complete) {
            // Retries count per file: with kMaxRetries 3, a file may be fetched four times, and
            // the fourth wrong result ends the pass.
            retries = 0;
            SetProgress(index() + 1, 0);
            continue;
        }
        // A wrong file would be fetched again without end; the panel's
        // retry offers a new pass instead.
        if (++retries > kMaxRetries) {
            GameLogger::LogError("HttpFileDownloader: " + item.name + " is still wrong after " +
                                 std::to_string(kMaxRetries) + " retries: " + error);
            // The reason has just been logged, so Fail gets no text and only sets the state.
            Fail("");
            break;
        }
        GameLogger::LogWarning("HttpFileDownloader: " + item.name + " again: " + error);
    }
    // After a failure index() still points at the failed item, so isDone() is false and
    // CommonError is kept.
    if (!stop_ && isDone()) SetState(DownloadState::Finish);
    GameLogger::Log("DownloadThread done");
    GameLogger::Log("download thread stop");
}

// One pass at the item: Complete when its file is in and checked, Again when
// it must be fetched anew (error says why), Failed for the pass's end.
HttpFileDownloader::Outcome HttpFileDownloader::Fetch(const FirstResItem& item, std::string& error) {
    SetProgress(index(), 0);
    GameLogger::Log("download from : " + item.address);
    const std::string& path = item.localPath;
    const fs::path dir = fs::path(path).parent_path();
    std::error_code ec;
    // An error in creating the folder is not tested here; it shows up when the file cannot be
    // opened below.
    if (!dir.empty() && !fs::is_directory(dir, ec)) {
        GameLogger::Log("CreateDirectory, dir: " + dir.string());
        fs::create_directories(dir, ec);
    }

    engine::HttpGet get(item.address);
    get.SetResponseTimeoutMs(requestTimeoutMs_);
    get.SetReadTimeoutMs(readTimeoutMs_);
    get.SetExtraCaFile(extraCaFile_);

    bool exists = false;
    std::int64_t have = FileLength(path, &exists);
    const std::int64_t size = item.sizeBytes;
    // With 300 of 1000 bytes on disk, the request asks for the rest from byte 300, the file is
    // opened for appending and done starts at 300.
    if (exists && have > 0 && have < size) {
        GameLogger::Log("文件续传, url: " + item.address);
        GameLogger::Log("m_fs.Seek: " + std::to_string(have));
        get.SetRangeFrom(have);
    } else if (exists && have == size) {
        // A file of the listed size counts as in only with the list's md5
        // exactly as written there.
        if (UpdateFileUtil::GetMD5FromFile(path) == item.md5) return Outcome::Complete;
        have = 0;
    } else {
        have = 0;
    }
    UpdateFileUtil::OutFile file;
    // have is 0 for a missing, oversized or wrong full-size file, and "wb" then empties whatever
    // was there.
    file.f = std::fopen(path.c_str(), have > 0 ? "ab" : "wb");
    if (!file.f) {
        error = "cannot open " + path + " for writing";
        return Outcome::Failed;
    }
    SetProgress(index(), have);

    {
        std::lock_guard lock(requestMutex_);
        request_ = &get;
    }
    // Declared after get and therefore destroyed before it on each return path, so Destroy can
    // never cancel a request that no longer exists.
    struct Forget {
        HttpFileDownloader* d;
        ~Forget() {
            std::lock_guard lock(d->requestMutex_);
            d->request_ = nullptr;
        }
    } forget{this};
    if (stop_) return Outcome::Stopped;

    std::string again;
    bool httpError = false;
    std::int64_t done = have;
    const bool ok = get.Perform(
        [&](const engine::HttpGet::Response& r) {
            // Only 200 and 206 bring a body worth storing. Any other status, such as 404, ends the
            // whole pass without a retry.
            if (r.status >= 400 || (r.status != 200 && r.status != 206)) {
                GameLogger::LogError(engine::Format("HttpRequest error: {0}, response.StatusCode: {1}",
                                                    item.address, std::to_string(r.status)));
                httpError = true;
                return false;
            }
            // Appending a range that starts elsewhere would corrupt the file. Setting again makes
            // the code below delete the part, so the next try starts from byte 0.
            if (r.status == 206 && UpdateFileUtil::ContentRangeStart(r.contentRange) != have) {
                again = "the partial answer \"" + r.contentRange.substr(0, 64) +
                        "\" does not start at byte " + std::to_string(have);
                return false;
            }
            if (r.status == 200 && have > 0) {
                // The whole file after all: it starts over, not behind the part.
                file.Close();
                file.f = std::fopen(path.c_str(), "wb");
                done = 0;
                if (!file.f) {
                    again = "cannot open " + path + " for writing";
                    return false;
                }
            }
            SetProgress(index(), done);
            return true;
        },
        [&](const std::uint8_t* data, std::size_t n) {
            // Runs for each block received; returning false makes the transfer end early, and
            // again carries the reason.
            if (std::fwrite(data, 1, n, file.f) != n) {
                again = "cannot write " + path;
                return false;
            }
            done += static_cast<std::int64_t>(n);
            SetProgress(index(), done);
            // Stops at the first block past the listed size instead of storing an endless body; a
            // listed size of 0 turns this check off.
            if (size > 0 && done > size) {
                again = "the host sent more than the listed " + std::to_string(size) + " bytes";
                return false;
            }
            std::this_thread::yield();
            return true;
        });
    // Closing flushes buffered bytes, so it can fail even when each fwrite succeeded. It also has
    // to come before the file is removed, measured or hashed.
    const bool closed = file.Close();
    // Tested before the other results, because a cancelled request also looks like a failed one.
    if (stop_) return Outcome::Stopped;
    if (httpError) return Outcome::Failed;
    if (!again.empty()) {
        fs::remove(path, ec);
        error = again;
        return Outcome::Again;
    }
    // The transfer itself failed. The part already written stays on disk for a later pass to
    // resume.
    if (!ok) {
        error = get.Error();
        return Outcome::Failed;
    }
    if (!closed) {
        error = "cannot write " + path;
        return Outcome::Again;
    }
    // The file is finished: short files are resumed, full ones checked.
    const std::int64_t length = FileLength(path, &exists);
    // The short file is kept on purpose: if 700 of 1000 bytes arrived, the next try asks only for
    // the bytes from 700 on.
    if (length < size) {
        error = "the body ended after " + std::to_string(length) + " of " + std::to_string(size) + " bytes";
        return Outcome::Again;
    }
    const std::string md5 = UpdateFileUtil::GetMD5FromFile(path);
    // An empty hash counts as wrong even if the list has no md5. The file is deleted, since
    // resuming or keeping a full-length wrong file could not mend it.
    if (md5.empty() || md5 != Lower(item.md5)) {
        fs::remove(path, ec);
        error = "md5 " + md5 + " is not the listed " + item.md5;
        return Outcome::Again;
    }
    GameLogger::Log("download " + item.name + " ok");
    // Reached only after a transfer; a file that was already in returns Complete earlier and
    // queues no name.
    PushFinishedName(item.name);
    return Outcome::Complete;
}

// connectFailure_ is written before the state, so a reader that sees CommonError also gets the
// matching errorText().
void HttpFileDownloader::Fail(const std::string& error) {
    if (!error.empty()) GameLogger::LogError("HttpFileDownloader: " + error);
    connectFailure_ = Lower(error).find("connectfailure") != std::string::npos;
    SetState(DownloadState::CommonError);
}

std::int64_t HttpFileDownloader::currentSize() const {
    const int i = index();
    if (i < 0 || i >= count()) return 1;
    return items_[static_cast<size_t>(i)].sizeBytes;
}

// The connect-failure text wins over a stored one. Other reasons passed to Fail go to the log and
// are not kept here.
std::string HttpFileDownloader::errorText() const {
    if (connectFailure_) return I18NS::GetStr(kConnectFailureStr);
    std::lock_guard<std::mutex> lock(mutex_);
    return errorText_;
}

// Names come out in the order the files finished, one per call.
std::optional<std::string> HttpFileDownloader::TakeFinishedName() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    std::string name = std::move(finished_.front());
    finished_.pop_front();
    return name;
}

void HttpFileDownloader::SetErrorText(std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    errorText_ = std::move(text);
}

void HttpFileDownloader::PushFinishedName(std::string name) {
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.push_back(std::move(name));
}

}  // namespace client
