#include "foundation/log/CrashLogWriter.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"

namespace fs = std::filesystem;

namespace client {

std::string CrashLogWriter::s_clientId;

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string TempFolder() {
    std::string folder = engine::Application::temporaryCachePath();
    if (folder.empty()) {
        std::error_code ec;
        folder = fs::temp_directory_path(ec).string();
    }
    return folder;
}

std::string ProgramName() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("client") : exe.stem().string();
}

bool AppendTo(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

}  // namespace

CrashLogWriter& CrashLogWriter::instance() {
    static CrashLogWriter s;
    return s;
}

bool CrashLogWriter::CarriesSecret(std::string_view lowerText) {
    static const char* const kMarkers[] = {
        "openid", "token",   "password", "passwd",  "secret",     "privatekey",  "private_key", "private key",
        "apikey", "api_key", "appkey",   "app_key", "sessionkey", "session_key", "signkey",     "sign_key",
        "aeskey", "aes_key", "deskey",   "des_key", "rsakey",     "rsa_key",     "publickey",   "public_key"};
    for (const char* m : kMarkers)
        if (lowerText.find(m) != std::string_view::npos) return true;
    // "key=..." or "key": "..." as a name of its own (not the "<key : " of a table dump).
    static const std::regex kKeyValue(R"((^|[^a-z<_])key["']?\s*[:=])");
    return std::regex_search(lowerText.begin(), lowerText.end(), kKeyValue);
}

void CrashLogWriter::StartCrashLog() {
    started_ = false;
    needUpload_ = false;
    PrepareSavePath();
    OpenLog(engine::FormatComposite("{0}/{1}", {TempFolder(), "game.log"}));
}

void CrashLogWriter::PrepareSavePath() {
    savePath_ = TempFolder() + "/" + ProgramName() + "~/crashdata/crash_logs/game.log";
    std::error_code ec;
    fs::create_directories(fs::path(savePath_).parent_path(), ec);
    GameLogger::LogRed("m_gameSavePath=" + savePath_);
}

void CrashLogWriter::OpenLog(const std::string& path) {
    startTime_ = engine::DateTime::Now();
    startTimeText_ = startTime_.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
    s_clientId = engine::Application::deviceUniqueIdentifier();

    logPath_ = path;
    std::error_code ec;
    if (fs::exists(path, ec)) fs::remove(path, ec);
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    if (folder.empty() || fs::is_directory(folder, ec)) {
        try {
            {
                std::ofstream create(path, std::ios::binary | std::ios::app);
                if (!create) throw std::runtime_error("cannot create the file");
            }
            if (listener_ >= 0) engine::Console::RemoveListener(listener_);
            listener_ = engine::Console::AddListener(
                [this](const std::string& text, const std::string& stack, engine::LogType type) {
                    FilterLogMessage(text, stack, type);
                });
            WriteLine(std::string(99, '#') + "\r\n\r\n" + logPath_ + "\r\n", engine::LogType::Log);
            WriteLine(CrashReport(), engine::LogType::Log);
        } catch (const std::exception& e) {
            GameLogger::Log("error: can not open log file path=" + path + "\r\n\r\n" + e.what());
        }
    } else {
        GameLogger::Log("error: not found log file path=" + path);
    }
    started_ = true;
}

void CrashLogWriter::WriteLine(std::string_view text, engine::LogType type) {
    std::lock_guard guard(lock_);
    line_.clear();
    line_ = engine::FormatComposite("{0} {1} curframe:{2} {3} \r\n",
                                    {engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"),
                                     static_cast<int>(type), engine::Time::frameCount(), std::string(text)});
    if (!savePath_.empty()) AppendTo(savePath_, line_);
    pending_ += line_;
    Flush();
}

void CrashLogWriter::Flush() {
    std::lock_guard guard(lock_);
    std::error_code ec;
    if (pending_.empty() || !enable || logPath_.empty() || !fs::exists(logPath_, ec)) return;
    if (AppendTo(logPath_, pending_ + "\r\n")) pending_.clear();
}

void CrashLogWriter::FilterLogMessage(const std::string& text, const std::string&, engine::LogType type) {
    std::lock_guard guard(lock_);
    if (type == engine::LogType::Error || type == engine::LogType::Exception) needUpload_ = true;
    if (text.empty()) {
        WriteLine(text, type);
        return;
    }
    const std::string lower = Lower(text);
    // Account ids and secrets never reach the file.
    if (CarriesSecret(lower)) return;
    if (lower.find("<table>") == std::string::npos && lower.find("<key : ") == std::string::npos) {
        WriteLine(text, type);
    } else if (lower.find("err") != std::string::npos) {
        WriteLine(text, type);  // a table dump only when it reports an error
    }
}

void CrashLogWriter::StopCrashLog() {
    if (listener_ >= 0) {
        engine::Console::RemoveListener(listener_);
        listener_ = -1;
    }
    WriteLine(std::string(80, '+') + "\r\n\r\n" + logPath_ + "\r\n", engine::LogType::Log);
    Flush();
    started_ = false;
}

std::string CrashLogWriter::CrashReport() const {
    using engine::Application;
    std::string r;
    engine::DateTime utc = engine::DateTime::UtcNow();
    r += "CLIENT CRASH REPORT NO. @ " + startTimeText_ + " [" +
         startTime_.ToString("dddd, dd MMMM yyyy HH:mm:ss") + "] [" +
         utc.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'") + "]";
    r += "\r\n\r\nclientId=" + s_clientId + "\r\n\r\n";
    r += EngineUtils::PhoneInfo2Json() + "\n\r\n";

    auto item = [&r](const char* facility, const char* name, const std::string& value) {
        r += std::string("\r\n") + facility + "." + name + "=" + value;
    };
    r += "[SystemInfo]";
    item("SystemInfo", "deviceUniqueIdentifier", Application::deviceUniqueIdentifier());
    item("SystemInfo", "deviceModel", Application::deviceModel());
    item("SystemInfo", "graphicsDeviceName", Application::graphicsDeviceName());
    item("SystemInfo", "graphicsDeviceVendor", Application::graphicsDeviceVendor());
    item("SystemInfo", "graphicsDeviceVersion", Application::graphicsDeviceVersion());
    item("SystemInfo", "graphicsMemorySize", std::to_string(Application::graphicsMemorySize()));
    item("SystemInfo", "operatingSystem", Application::operatingSystem());
    item("SystemInfo", "processorCount", std::to_string(Application::processorCount()));
    item("SystemInfo", "processorType", Application::processorType());
    item("SystemInfo", "systemMemorySize", std::to_string(Application::systemMemorySize()));
    r += "\r\n\r\n";

    r += "[Application]";
    item("Application", "version", Application::version());
    item("Application", "platform", Application::platform());
    item("Application", "dataPath", Application::dataPath());
    item("Application", "streamingAssetsPath", Application::streamingAssetsPath());
    item("Application", "persistentDataPath", Application::persistentDataPath());
    item("Application", "temporaryCachePath", Application::temporaryCachePath());
    item("Application", "systemLanguage", Application::systemLanguage());
    r += "\r\n\r\n";
    r += "\r\n\r\n";
    return r;
}

}  // namespace client
