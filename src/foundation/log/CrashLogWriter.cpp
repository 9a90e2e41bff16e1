/*
 * Records console messages in a log file and a second copy, with a header and a device report
 * written at the start. StartCrashLog settles the copy's path, then OpenLog makes a fresh log,
 * registers the console listener and writes the report. From then on FilterLogMessage decides
 * which messages go on to WriteLine, which appends to the copy directly and to the log by way of
 * pending_ and Flush. These three share one recursive lock, because they call each other while
 * holding it. StopCrashLog removes the listener and writes a closing line.
 */
#include "foundation/log/CrashLogWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/TracedError.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/DeviceFacts.h"

namespace fs = std::filesystem;

namespace client {

std::string CrashLogWriter::s_clientId;

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Falls back to the system's temporary folder when the engine reports none; the error_code
// overload returns an empty path on failure instead of throwing.
std::string TempFolder() {
    std::string folder = engine::Application::temporaryCachePath();
    if (folder.empty()) {
        std::error_code ec;
        folder = fs::temp_directory_path(ec).string();
    }
    return folder;
}

// On Linux the link names the running binary, and stem drops folder and extension:
// /opt/app/game.bin gives game. An unreadable link gives client.
std::string ProgramName() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("client") : exe.stem().string();
}

// The failure's own trace when it carries one, else where it was caught.
std::string StackTraceOf(const std::exception& e) {
    if (auto* traced = dynamic_cast<const engine::TracedError*>(&e)) return traced->StackTrace();
    return engine::CurrentStackTrace();
}

// Opens and closes the file on each call, so the text has left the stream's buffer on return and
// outlives a crash of the process right after.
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

// A marker inside a longer word counts too: accesstoken is caught by token. Both tests are written
// in lower case, so the caller lowers the text first, as FilterLogMessage does.
bool CrashLogWriter::CarriesSecret(std::string_view lowerText) {
    static const char* const kMarkers[] = {
        "openid", "token",   "password", "passwd",  "secret",     "privatekey",  "private_key", "private key",
        "apikey", "api_key", "appkey",   "app_key", "sessionkey", "session_key", "signkey",     "sign_key",
        "aeskey", "aes_key", "deskey",   "des_key", "rsakey",     "rsa_key",     "publickey",   "public_key"};
    for (const char* m : kMarkers)
        if (lowerText.find(m) != std::string_view::npos) return true;
    // "key=..." or "key": "..." as a name of its own (not the "<key : " of a table dump).
    static const std::regex kKeyValue(R"((^|[^a-z<_])key["']?\s*[:=])");
    // The character before key must not be a letter, an underscore or an opening angle bracket, so
    // "key = 5" matches while "monkey=5" does not.
    return std::regex_search(lowerText.begin(), lowerText.end(), kKeyValue);
}

// The save path comes before OpenLog because the header and report written there go to both files,
// and WriteLine skips the copy while savePath_ is empty.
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

// Start time, its text and the client id are set first, because CrashReport reads all three. An
// earlier log at this path is deleted, while the copy at savePath_ is appended to and keeps
// earlier recordings.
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
                // The file must exist before the first WriteLine, because Flush writes nothing to
                // a missing log. The inner block closes this stream before AppendTo opens the file
                // again.
                std::ofstream create(path, std::ios::binary | std::ios::app);
                if (!create) throw std::runtime_error("cannot create the file");
            }
            // Opening again without a stop replaces the listener; with both registered, a console
            // message would be recorded twice.
            if (listener_ >= 0) engine::Console::RemoveListener(listener_);
            listener_ = engine::Console::AddListener(
                [this](const std::string& text, const std::string& stack, engine::LogType type) {
                    FilterLogMessage(text, stack, type);
                });
            WriteLine(std::string(99, '#') + "\r\n\r\n" + logPath_ + "\r\n", engine::LogType::Log);
            WriteLine(CrashReport(), engine::LogType::Log);
        } catch (const std::exception& e) {
            GameLogger::Log("error: can not open log file path=" + path + "\r\n\r\n" + StackTraceOf(e) +
                            e.what());
        }
    } else {
        GameLogger::Log("error: not found log file path=" + path);
    }
    started_ = true;
}

// The copy gets its line whatever enable says; the log gets it through pending_, so held-back
// lines keep their order. A text hello of type 3 in frame 120 reads "3 curframe:120 hello" after
// the time. Logging to the console from here could bring the message back through the listener.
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

// pending_ is cleared after a successful append and otherwise kept, so lines held back by enable
// or a failed open go out together with the next Flush that succeeds. The exists test keeps the
// append from recreating a log deleted while recording.
void CrashLogWriter::Flush() {
    std::lock_guard guard(lock_);
    std::error_code ec;
    if (pending_.empty() || !enable || logPath_.empty() || !fs::exists(logPath_, ec)) return;
    if (AppendTo(logPath_, pending_ + "\r\n")) pending_.clear();
}

void CrashLogWriter::FilterLogMessage(const std::string& text, const std::string&, engine::LogType type) {
    std::lock_guard guard(lock_);
    // Set ahead of the filters, so an error whose text is then withheld still raises the flag.
    if (type == engine::LogType::Error || type == engine::LogType::Exception) needUpload_ = true;
    if (text.empty()) {
        WriteLine(text, type);
        return;
    }
    const std::string lower = Lower(text);
    // Account ids and secrets never reach the file.
    if (CarriesSecret(lower)) return;
    // Table dumps are known by these two marks: "<key : 1> load error" is written, "<key : 1>
    // done" is dropped. The secret test has run already, so reporting an error does not let a dump
    // past it.
    if (lower.find("<table>") == std::string::npos && lower.find("<key : ") == std::string::npos) {
        WriteLine(text, type);
    } else if (lower.find("err") != std::string::npos) {
        WriteLine(text, type);  // a table dump only when it reports an error
    }
}

// The listener goes first, so new console messages no longer land behind the closing line. An id
// of -1 stands for no listener, here and in OpenLog.
void CrashLogWriter::StopCrashLog() {
    if (listener_ >= 0) {
        engine::Console::RemoveListener(listener_);
        listener_ = -1;
    }
    WriteLine(std::string(80, '+') + "\r\n\r\n" + logPath_ + "\r\n", engine::LogType::Log);
    Flush();
    started_ = false;
}

// ordered_json keeps the keys in the order they are set here, where the plain json type would sort
// them. LoginChannel and RegChannel are fixed at 0.
std::string CrashLogWriter::DeviceRecord() {
    using engine::Application;
    nlohmann::ordered_json j;
    j["SystemHardware"] = Application::deviceModel();
    j["TelecomOper"] = DeviceFacts::SimProvider();
    j["Network"] = DeviceFacts::NetworkName();
    j["ScreenWidth"] = engine::Screen::width();
    j["ScreenHight"] = engine::Screen::height();
    j["Density"] = engine::Screen::dpi();
    j["LoginChannel"] = 0;
    // A processor type of ARMv8 with a count of 8 gives ARMv8-8-0; the last part is constant.
    j["CpuHardware"] =
        engine::FormatComposite("{0}-{1}-0", {Application::processorType(), Application::processorCount()});
    j["Memory"] = Application::systemMemorySize();
    j["GLRender"] = Application::graphicsDeviceName();
    j["GLVersion"] = Application::graphicsDeviceVersion();
    j["DeviceId"] = Application::deviceUniqueIdentifier();
    j["RegChannel"] = 0;
    // Texts the device reports may hold any byte: never a reason to lose the report.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Needs the start time and client id that OpenLog sets. The report is built as one string for a
// single WriteLine, so it carries one time stamp and messages from other threads cannot split it.
std::string CrashLogWriter::CrashReport() const {
    using engine::Application;
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    std::string r;
    // Taken while the report is built, so it can be slightly later than the start time beside it.
    // GMT is quoted in the format to be printed as it stands.
    engine::DateTime utc = engine::DateTime::UtcNow();
    r += "CLIENT CRASH REPORT NO. @ " + startTimeText_ + " [" +
         startTime_.ToString("dddd, dd MMMM yyyy HH:mm:ss") + "] [" +
         utc.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'") + "]";
    r += "\r\n\r\nclientId=" + s_clientId + "\r\n\r\n";
    r += DeviceRecord() + "\n\r\n";

    // The line break leads each entry, so the section title needs none of its own, and the breaks
    // added after a section end its last entry.
    auto item = [&r](const char* facility, const char* name, const std::string& value) {
        r += std::string("\r\n") + facility + "." + name + "=" + value;
    };
    const Application::SystemFacts& sys = Application::systemFacts();
    const char* kSys = "SystemInfo";
    r += "[SystemInfo]";
    item(kSys, "deviceUniqueIdentifier", Application::deviceUniqueIdentifier());
    item(kSys, "deviceName", sys.deviceName);
    item(kSys, "deviceType", sys.deviceType);
    item(kSys, "deviceModel", Application::deviceModel());
    item(kSys, "graphicsDeviceID", std::to_string(sys.graphicsDeviceID));
    item(kSys, "graphicsDeviceName", Application::graphicsDeviceName());
    item(kSys, "graphicsDeviceType", sys.graphicsDeviceType);
    item(kSys, "graphicsDeviceVendor", Application::graphicsDeviceVendor());
    item(kSys, "graphicsDeviceVendorID", std::to_string(sys.graphicsDeviceVendorID));
    item(kSys, "graphicsDeviceVersion", Application::graphicsDeviceVersion());
    item(kSys, "graphicsMemorySize", std::to_string(Application::graphicsMemorySize()));
    item(kSys, "graphicsMultiThreaded", flag(sys.graphicsMultiThreaded));
    item(kSys, "graphicsShaderLevel", std::to_string(sys.graphicsShaderLevel));
    item(kSys, "maxTextureSize", std::to_string(sys.maxTextureSize));
    item(kSys, "npotSupport", sys.npotSupport);
    item(kSys, "operatingSystem", Application::operatingSystem());
    item(kSys, "processorCount", std::to_string(Application::processorCount()));
    item(kSys, "processorFrequency", std::to_string(sys.processorFrequency));
    item(kSys, "processorType", Application::processorType());
    item(kSys, "supportedRenderTargetCount", std::to_string(sys.supportedRenderTargetCount));
    item(kSys, "supports3DTextures", flag(sys.supports3DTextures));
    item(kSys, "supportsAccelerometer", flag(sys.supportsAccelerometer));
    item(kSys, "supportsAudio", flag(sys.supportsAudio));
    item(kSys, "supportsComputeShaders", flag(sys.supportsComputeShaders));
    item(kSys, "supportsGyroscope", flag(sys.supportsGyroscope));
    item(kSys, "supportsImageEffects", flag(sys.supportsImageEffects));
    item(kSys, "supportsInstancing", flag(sys.supportsInstancing));
    item(kSys, "supportsLocationService", flag(sys.supportsLocationService));
    item(kSys, "supportsRawShadowDepthSampling", flag(sys.supportsRawShadowDepthSampling));
    item(kSys, "supportsRenderTextures", flag(sys.supportsRenderTextures));
    item(kSys, "supportsRenderToCubemap", flag(sys.supportsRenderToCubemap));
    item(kSys, "supportsShadows", flag(sys.supportsShadows));
    item(kSys, "supportsSparseTextures", flag(sys.supportsSparseTextures));
    item(kSys, "supportsStencil", std::to_string(sys.supportsStencil));
    item(kSys, "supportsVibration", flag(sys.supportsVibration));
    item(kSys, "systemMemorySize", std::to_string(Application::systemMemorySize()));
    r += "\r\n\r\n";

    const Application::ProductFacts& app = Application::productFacts();
    const char* kApp = "Application";
    r += "[Application]";
    item(kApp, "engineVersion", app.engineVersion);
    item(kApp, "productName", app.productName);
    item(kApp, "companyName", app.companyName);
    item(kApp, "version", Application::version());
    item(kApp, "platform", Application::platform());
    item(kApp, "dataPath", Application::dataPath());
    item(kApp, "streamingAssetsPath", Application::streamingAssetsPath());
    item(kApp, "persistentDataPath", Application::persistentDataPath());
    item(kApp, "temporaryCachePath", Application::temporaryCachePath());
    item(kApp, "systemLanguage", Application::systemLanguage());
    item(kApp, "identifier", app.identifier);
    item(kApp, "runInBackground", flag(app.runInBackground));
    item(kApp, "stackTraceLogType", app.stackTraceLogType);
    item(kApp, "streamedBytes", std::to_string(app.streamedBytes));
    item(kApp, "targetFrameRate", std::to_string(Application::targetFrameRate()));
    r += "\r\n\r\n";
    r += "\r\n\r\n";
    return r;
}

}  // namespace client
