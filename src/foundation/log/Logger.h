#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/core/Console.h"

namespace client {

// Keeps every console message of the current run in "output_log_cur.txt" in
// the persistent data folder, keeps the previous run's file as
// "output_log_old.txt", and uploads that previous file on request.
//
// The console listener runs on whichever thread logged; one lock serialises
// the append-and-write so records never interleave.
class Logger {
public:
    using UploadCallback = std::function<void(const std::string&)>;

    static constexpr std::int64_t kMaxLogFileSize = 5242880;  // 5 MiB
    static constexpr const char* kCurLogFileName = "output_log_cur.txt";
    static constexpr const char* kOldLogFileName = "output_log_old.txt";
    // Text kept in memory while it cannot be written (logging off, no file);
    // the oldest text is dropped beyond this.
    static constexpr std::size_t kMaxPendingBytes = 1048576;

    static Logger& instance();

    // The signed-in player's nickname for the upload's file name; the local
    // player's data, a layer above, provides it. Unset or empty before sign-in.
    static std::function<std::string()> playerName;

    // When false, nothing is written to the file and nothing is uploaded.
    std::atomic<bool> enable{true};
    // Set when a console entry of type Error or Exception arrives; cleared by StartLogging.
    bool needUpload() const { return needUpload_.load(); }

    // Clears needUpload, then opens the current log of the persistent folder.
    void StartLogging();
    // Rotates the log files and subscribes the console listener.
    void OpenLogFile(const std::string& path);
    // The console listener: appends one record and writes it out.
    void OnLogMessage(const std::string& text, const std::string& stackTrace, engine::LogType type);
    // Appends the pending text to the current log file (caller holds the lock).
    void Flush();

    // Uploads the previous run's log to `url` as a multipart form; the
    // callback gets the request's error text or "upload log successfully: "
    // and the upload name. Skipped silently when logging is off or there is
    // no previous log.
    void UploadLog2HttpServer(const std::string& url, UploadCallback callback);

    // "<nickname or unknow>_<y><M><d><H><m><s>.dat" for a local date-time.
    static std::string UploadFileName(const std::string& nickName, int year, int month, int day, int hour,
                                      int minute, int second);

    const std::string& curLogPath() const { return curLogPath_; }
    const std::string& oldLogPath() const { return oldLogPath_; }
    std::size_t pendingSize() const;

    // Unsubscribes the listener and forgets the files (tests).
    void ResetForTest();

private:
    Logger() = default;

    mutable std::mutex lock_;
    std::atomic<bool> needUpload_{false};
    std::string curLogPath_;
    std::string oldLogPath_;
    std::string pending_;
    int listenerId_ = -1;
};

}  // namespace client
