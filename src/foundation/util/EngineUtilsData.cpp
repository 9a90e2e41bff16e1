// The data, time, file and collection members of EngineUtils.
#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/Hash.h"
#include "engine/runtime/SecureRandom.h"
#include "engine/runtime/TimeZone.h"
#include "foundation/Error.h"
#include "foundation/config/PlatformChannelCfg.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/DeviceFacts.h"
#include "foundation/util/EngineUtils.h"

namespace client {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The UTC epoch as a date-time of the device's zone, with the offset that
// applied at that instant.
engine::DateTime LocalEpoch() {
    return engine::TimeZone::Local().FromUtc(std::int64_t{0});
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return ss.str();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

float ParseFloat(std::string_view part, const std::string& text) {
    std::string_view t = Trim(part);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw Error("ParseVector3: \"" + std::string(part) + "\" of \"" + text + "\" is not a number");
    return v;
}
}  // namespace

// ---- Hashing

std::string EngineUtils::MD5Encrypt(const std::string& text) {
    if (text.empty()) return "";
    return engine::Md5Hex(engine::AsBytes(text));
}

std::string EngineUtils::GetMD5HashFromFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        GameLogger::LogError("file not exists:" + path);
        return "";
    }
    try {
        std::string bytes = ReadAll(path);
        return engine::Md5Hex(engine::AsBytes(bytes));
    } catch (const std::exception& e) {
        throw Error(std::string("GetMD5HashFromFile() fail,error: ") + e.what());
    }
}

std::string EngineUtils::GetMD5FromFile(const std::string& path) {
    try {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) throw std::runtime_error("file not found: " + path);
        std::string bytes = ReadAll(path);
        return engine::Md5Hex(engine::AsBytes(bytes));
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("GetMD5FromFile error, exp: ") + e.what());
        return "";
    }
}

// ---- Time

engine::DateTime EngineUtils::ConverToDateTime(double seconds) {
    return LocalEpoch().AddSeconds(seconds);
}

double EngineUtils::DateTimeConvertToUTC(const engine::DateTime& local) {
    return static_cast<double>(local.ToEpochMilliseconds() - LocalEpoch().ToEpochMilliseconds()) / 1000.0;
}

int EngineUtils::DateStrConvertToInt(const std::string& text) {
    engine::DateTime d;
    int y = 0, mo = 0, day = 0, h = 0, mi = 0, s = 0, n = 0;
    char sep1 = 0, sep2 = 0;
    std::string t(Trim(text));
    if (std::sscanf(t.c_str(), "%4d%c%2d%c%2d%n", &y, &sep1, &mo, &sep2, &day, &n) != 5 || sep1 != sep2 ||
        (sep1 != '-' && sep1 != '/'))
        throw Error("DateStrConvertToInt: \"" + text + "\" is not a date");
    std::string rest = t.substr(n);
    double frac = 0;
    if (!rest.empty()) {
        if (rest[0] != ' ' && rest[0] != 'T')
            throw Error("DateStrConvertToInt: \"" + text + "\" is not a date");
        int m = 0;
        int got = std::sscanf(rest.c_str() + 1, "%2d:%2d%n", &h, &mi, &m);
        if (got != 2) throw Error("DateStrConvertToInt: \"" + text + "\" is not a date");
        std::string tail = rest.substr(1 + m);
        if (!tail.empty()) {
            int k = 0;
            if (std::sscanf(tail.c_str(), ":%2d%n", &s, &k) != 1)
                throw Error("DateStrConvertToInt: \"" + text + "\" is not a date");
            tail = tail.substr(k);
            if (!tail.empty()) {
                char* end = nullptr;
                std::string num = "0" + tail;
                frac = std::strtod(num.c_str(), &end);
                if (tail[0] != '.' || *end != '\0')
                    throw Error("DateStrConvertToInt: \"" + text + "\" is not a date");
            }
        }
    }
    if (mo < 1 || mo > 12 || day < 1 || day > 31 || h > 23 || mi > 59 || s > 59)
        throw Error("DateStrConvertToInt: \"" + text + "\" is not a date");
    d.year = y;
    d.month = mo;
    d.day = day;
    d.hour = h;
    d.minute = mi;
    d.second = s;
    return static_cast<int>(DateTimeConvertToUTC(d) + frac);
}

std::string EngineUtils::FormatNumberStringWithComma(std::int64_t value, std::string_view separator) {
    std::string digits = std::to_string(value);
    std::string sign;
    // The sign is no digit: grouping it would put a separator after it.
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    if (digits.size() <= 5) return sign + digits;
    std::string out = sign;
    std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) {
        out += separator;
        out += digits.substr(i, 3);
    }
    return out;
}

std::string EngineUtils::Second2Time(int seconds, const std::string& separator) {
    int s = std::max(seconds, 0);
    return fmt::format("{:02}{}{:02}{}{:02}", s / 3600, separator, (s % 3600) / 60, separator, s % 60);
}

std::string EngineUtils::GetCurTime() {
    return engine::DateTime::Now().ToString("MM-dd HH:mm:ss");
}

std::int64_t EngineUtils::GetCurTimeStamp() {
    return engine::UnixMillisecondsNow();
}

int EngineUtils::RandomSeedFromTime(std::int32_t n) {
    std::string digits = std::to_string(n);
    std::reverse(digits.begin(), digits.end());
    digits.pop_back();
    int seed = 0;
    for (char c : digits)
        if (c >= '0' && c <= '9') seed = seed * 10 + (c - '0');
    return seed;
}

void EngineUtils::ResetRandomSeed() {
    auto n = static_cast<std::int32_t>(DateTimeConvertToUTC(engine::DateTime::Now()));
    engine::Random::InitState(static_cast<std::uint32_t>(RandomSeedFromTime(n)));
}

// ---- Other data

std::string EngineUtils::GenerateNonceStr() {
    engine::Bytes b = engine::SecureRandomBytes(16);
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // the standard variant
    return engine::ToHexLower(b);
}

std::vector<std::int32_t> EngineUtils::SperateIntToNumbers(std::int64_t value, std::int32_t count) {
    if (value < 0) throw Error("SperateIntToNumbers: negative value " + std::to_string(value));
    if (count < 0) throw Error("SperateIntToNumbers: negative count");
    std::vector<std::int32_t> out(static_cast<std::size_t>(count), 0);
    for (auto i = out.size(); i > 0 && value > 0; --i, value /= 10)
        out[i - 1] = static_cast<std::int32_t>(value % 10);
    return out;
}

std::string EngineUtils::PhoneInfo2Json() {
    using A = engine::Application;
    // Every text is written as a JSON string, so device texts and the
    // referral text from the app link cannot break the report's form.
    auto q = [](const std::string& s) {
        return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    auto channelId = DEdiro::PlatformChannelCfg::currentChannel ? DEdiro::PlatformChannelCfg::currentChannel()
                                                                : std::nullopt;
    std::string channel = channelId ? DEdiro::PlatformChannelCfg::ChannelName(*channelId) : "";
    std::string cpu = A::processorType() + "-" + std::to_string(A::processorCount()) + "-0";
    std::string out = "{";
    out += "\"SystemSoftware\":" + q(A::operatingSystem()) + ", ";
    out += "\"SystemHardware\":" + q(A::deviceModel()) + ", ";
    out += "\"TelecomOper\":" + q("") + ",";
    out += "\"Network\":" + q("") + ", ";
    out += "\"ScreenWidth\":" + std::to_string(engine::Screen::width()) + ", ";
    out += "\"ScreenHight\":" + std::to_string(engine::Screen::height()) + ", ";
    out += "\"Density\":" + fmt::format("{}", engine::Screen::dpi()) + ", ";
    out += "\"LoginChannel\":" + q(channel) + ",";
    out += "\"CpuHardware\":" + q(cpu) + ", ";
    out += "\"Memory\":" + std::to_string(A::systemMemorySize()) + ", ";
    out += "\"GLRender\":" + q(A::graphicsDeviceName()) + ", ";
    out += "\"GLVersion\":" + q(A::graphicsDeviceVersion()) + ", ";
    out += "\"DeviceId\":" + q(DeviceFacts::DeviceUniqueId()) + ", ";
    out += "\"RegChannel\":0,";
    out += std::string("\"isEmulator\":") + (DeviceFacts::IsEmulator() ? "1" : "0") + ",";
    out += "\"oaid\":" + q(DeviceFacts::Oaid()) + ", ";
    // The id of this run's launch report; empty until the report is built.
    out += "\"upload_uuid\":" + q(DeviceFacts::UploadUuid()) + ", ";
    out += "\"sourceid\":" + q(engine::Prefs::GetString("install_ref", ""));
    out += "}";
    return out;
}

engine::Vector3 EngineUtils::ParseVector3(const std::string& text, char separator) {
    std::vector<std::string_view> parts;
    std::string_view rest(text);
    while (true) {
        auto at = rest.find(separator);
        parts.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    if (parts.size() < 3) {
        GameLogger::LogFormatError("ParseVector3 error, text: {0}", {engine::Value(text)});
        return engine::Vector3::zero;
    }
    return engine::Vector3(ParseFloat(parts[0], text), ParseFloat(parts[1], text),
                           ParseFloat(parts[2], text));
}

std::unique_ptr<engine::Texture2D> EngineUtils::Base64StringToTexture(const std::string& text) {
    std::string rest = text;
    for (std::string_view prefix : {"data:image/png;base64,", "data:image/jgp;base64,",
                                    "data:image/jpg;base64,", "data:image/jpeg;base64,"}) {
        for (auto at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix))
            rest.erase(at, prefix.size());
    }
    engine::Bytes bytes = engine::Base64Decode(rest);
    auto texture = std::make_unique<engine::Texture2D>(10, 10);
    if (!texture->LoadImage(bytes, "Base64StringToTexture"))
        throw Error("Base64StringToTexture: the text holds no PNG or JPEG picture");
    return texture;
}

void EngineUtils::LogFillError(const std::string& field, const std::exception& e) {
    GameLogger::LogError(" error fieldName : " + field + GameLogger::ExceptionText(e));
}

// ---- Files

std::optional<std::string> EngineUtils::TryReadTextFile(const std::string& path) {
    try {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) return std::nullopt;
        std::string text = ReadAll(path);
        if (text.compare(0, kBom.size(), kBom) == 0) text.erase(0, kBom.size());
        return text;
    } catch (const std::exception& e) {
        GameLogger::LogError(GameLogger::ExceptionText(e));
        return std::nullopt;
    }
}

std::string EngineUtils::ReadTextFile(const std::string& path) {
    auto text = TryReadTextFile(path);
    return text ? *text : kMissingFileText;
}

bool EngineUtils::WriteTextFile(const std::string& folder, const std::string& fileName,
                                const std::string& text) {
    try {
        fs::create_directories(folder);
        fs::path target = fs::path(folder) / fileName;
        // Written beside the target and moved over it, so a failed write
        // never leaves a cut-off file in place of the old one.
        fs::path temp = target;
        temp += ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) throw std::runtime_error("cannot open " + temp.string() + " for writing");
            out << kBom << text;
            out.flush();
            if (!out) throw std::runtime_error("cannot write " + temp.string());
        }
        fs::rename(temp, target);
        return true;
    } catch (const std::exception& e) {
        GameLogger::LogError(GameLogger::ExceptionText(e));
        return false;
    }
}

}  // namespace client
