#include "foundation/log/Logger.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/assets/WebRequest.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TracedError.h"
#include "engine/runtime/CompositeFormat.h"
#include "engine/runtime/DateTime.h"
#include "foundation/log/CrashLogWriter.h"
#include "foundation/log/GameLogger.h"

namespace fs = std::filesystem;

namespace client {

std::function<std::string()> Logger::playerName;

namespace {
// Carries the upload's routine on its own object.
class UploadHost : public engine::Behaviour {};

std::string PersistentFolder() {
    return engine::Application::persistentDataPath();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

engine::Routine UploadRoutine(engine::SceneObject* host, std::string url, engine::Bytes data,
                              std::string name, Logger::UploadCallback callback) {
    engine::Ref<engine::SceneObject> hostRef(host);
    std::string result;
    try {
        engine::WebForm form;
        form.AddField("type", "file");
        form.AddBinaryData("log_file", std::move(data), name);
        std::unique_ptr<engine::WebRequest> req = engine::WebRequest::Post(url, form);
        req->Send();
        co_await engine::WaitUntil([&req] { return req->IsDone(); });
        result = req->IsError() ? req->Error() : "upload log successfully: " + name;
    } catch (const std::exception& e) {
        // A request that cannot even start is a failed upload, never a success.
        result = e.what();
    }
    if (callback) callback(result);
    if (engine::SceneObject* obj = hostRef.Get()) engine::Destroy(obj);
}

}  // namespace

Logger& Logger::instance() {
    static Logger* logger = new Logger();  // never destroyed: any thread may log at exit
    return *logger;
}

void Logger::StartLogging() {
    needUpload_ = false;
    OpenLogFile(engine::Format("{0}/{1}", PersistentFolder(), kCurLogFileName));
}

void Logger::OpenLogFile(const std::string& path) {
    const std::string suffix = std::string("/") + kCurLogFileName;
    std::string folder = path;
    if (auto pos = folder.find(suffix); pos != std::string::npos) folder.erase(pos, suffix.size());
    {
        std::lock_guard lock(lock_);
        curLogPath_ = path;
        oldLogPath_ = engine::Format("{0}/{1}", folder, kOldLogFileName);
    }

    std::error_code ec;
    // An oversized log is discarded rather than kept as the previous one.
    if (FileExists(path) && static_cast<std::int64_t>(fs::file_size(path, ec)) > kMaxLogFileSize && !ec)
        fs::remove(path, ec);

    if (!fs::is_directory(folder, ec)) {
        GameLogger::Log("error not found the log output path.");
        return;
    }
    try {
        if (FileExists(path)) {
            if (FileExists(oldLogPath_)) fs::remove(oldLogPath_);
            fs::rename(path, oldLogPath_);
            if (FileExists(path)) fs::remove(path);
        }
        {
            std::ofstream created(path, std::ios::binary | std::ios::trunc);
            if (!created) throw std::runtime_error("cannot create " + path);
        }
        {
            std::lock_guard lock(lock_);
            if (listenerId_ < 0)
                listenerId_ = engine::Console::AddListener(
                    [this](const std::string& text, const std::string& stack, engine::LogType type) {
                        OnLogMessage(text, stack, type);
                    });
        }
        GameLogger::Log("Logger Start");
    } catch (const std::exception& e) {
        // The stack trace, when the error carries one, then the message, unseparated.
        const auto* traced = dynamic_cast<const engine::TracedError*>(&e);
        GameLogger::Log(std::string("error can not open.") + (traced ? traced->StackTrace() : std::string()) +
                        e.what());
    }
}

void Logger::OnLogMessage(const std::string& text, const std::string& stackTrace, engine::LogType type) {
    std::lock_guard lock(lock_);
    if (type == engine::LogType::Error || type == engine::LogType::Exception) needUpload_ = true;
    // The file can be uploaded and read by others: messages that carry an
    // account id or a secret never reach it (the crash log keeps them out too).
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (CrashLogWriter::CarriesSecret(lower)) return;
    pending_ += engine::Format("{0} curframe:{1} {2}\n", engine::DateTime::Now().ToString("MM-dd HH:mm:ss"),
                               engine::Time::frameCount(), text);
    pending_ += stackTrace;
    pending_ += "\n";
    Flush();
}

void Logger::Flush() {
    if (!pending_.empty() && enable && FileExists(curLogPath_)) {
        std::ofstream out(curLogPath_, std::ios::binary | std::ios::app);
        if (out) {
            out << pending_ << "\n";
            out.close();
            if (out) pending_.clear();
        }
    }
    // Text that cannot be written (logging off, no file) waits for the next
    // message, but only up to a bound: the oldest whole records go first.
    if (pending_.size() > kMaxPendingBytes) {
        std::size_t cut = pending_.size() - kMaxPendingBytes;
        std::size_t nl = pending_.find('\n', cut);
        pending_.erase(0, nl == std::string::npos ? pending_.size() : nl + 1);
    }
}

std::size_t Logger::pendingSize() const {
    std::lock_guard lock(lock_);
    return pending_.size();
}

std::string Logger::UploadFileName(const std::string& nickName, int year, int month, int day, int hour,
                                   int minute, int second) {
    // The collection server receives these names as they have always been
    // built: decimal numbers without padding or separators.
    std::string name = nickName.empty() ? "unknow" : nickName;
    name += "_" + std::to_string(year) + std::to_string(month) + std::to_string(day) + std::to_string(hour) +
            std::to_string(minute) + std::to_string(second) + ".dat";
    return name;
}

void Logger::UploadLog2HttpServer(const std::string& url, UploadCallback callback) {
    std::string oldPath;
    {
        std::lock_guard lock(lock_);
        oldPath = oldLogPath_.empty() ? engine::Format("{0}/{1}", PersistentFolder(), kOldLogFileName)
                                      : oldLogPath_;
    }
    if (!enable || !FileExists(oldPath)) return;

    engine::Bytes data;
    {
        std::ifstream in(oldPath, std::ios::binary);
        char buf[1024];
        while (in) {
            in.read(buf, sizeof buf);
            data.insert(data.end(), buf, buf + in.gcount());
        }
    }
    engine::DateTime now = engine::DateTime::Now();
    std::string name = UploadFileName(playerName ? playerName() : std::string(), now.year, now.month, now.day,
                                      now.hour, now.minute, now.second);

    auto* obj = engine::SceneObject::Create("uploadLogObj");
    auto* host = obj->AddComponent<UploadHost>();
    host->StartRoutine(UploadRoutine(obj, url, std::move(data), std::move(name), std::move(callback)));
}

void Logger::ResetForTest() {
    int id;
    {
        std::lock_guard lock(lock_);
        id = listenerId_;
        listenerId_ = -1;
        curLogPath_.clear();
        oldLogPath_.clear();
        pending_.clear();
    }
    if (id >= 0) engine::Console::RemoveListener(id);
    needUpload_ = false;
    enable = true;
}

}  // namespace client
