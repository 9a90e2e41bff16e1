#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Console.h"
#include "engine/runtime/DateTime.h"

namespace client {

// A second console recorder for builds that want a crash log with a device
// report. Once started it writes a header and the report, then one line per
// console message, to the log file and to a copy at the save path. Messages
// that carry an account id or a secret (token, password, key) are never
// written, nor most dumps of script tables. Nothing starts it by default.
class CrashLogWriter {
public:
    static CrashLogWriter& instance();

    // When false, pending text is kept back from the log file.
    bool enable = true;
    bool needUpload() const { return needUpload_; }
    bool started() const { return started_; }
    const std::string& logPath() const { return logPath_; }
    const std::string& savePath() const { return savePath_; }
    static const std::string& clientId() { return s_clientId; }

    // The save path, then the log "game.log" in the temporary cache folder
    // (the streaming-assets folder is read-only on devices).
    void StartCrashLog();
    // "<temporary cache>/<program>~/crashdata/crash_logs/game.log", its folder created.
    void PrepareSavePath();
    void OpenLog(const std::string& path);
    // "yyyy-MM-dd HH:mm:ss <type> curframe:<frame> <text> \r\n" to both files.
    void WriteLine(std::string_view text, engine::LogType type);
    // The console listener (any thread).
    void FilterLogMessage(const std::string& text, const std::string& stackTrace, engine::LogType type);
    void Flush();
    void StopCrashLog();

    // True for a lower-case text that names an account id or a secret.
    static bool CarriesSecret(std::string_view lowerText);

    // The device record of the report: a compact JSON object.
    static std::string DeviceRecord();

private:
    CrashLogWriter() = default;
    std::string CrashReport() const;

    std::recursive_mutex lock_;
    bool started_ = false;
    bool needUpload_ = false;
    int listener_ = -1;
    std::string logPath_;
    std::string savePath_;
    engine::DateTime startTime_;
    std::string startTimeText_;
    std::string line_;
    std::string pending_;
    static std::string s_clientId;
};

}  // namespace client
