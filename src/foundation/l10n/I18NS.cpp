/*
 * Loads one table of strings by id and answers lookups from it, for C++ callers and the Lua
 * binding. The region in LocalizationMgr has to be settled before Load, which reads it once; after
 * a successful load further calls do nothing, even if the region changes. Lookups never throw for
 * an unknown id but give an empty or substitute text.
 */
#include "foundation/l10n/I18NS.h"

#include <charconv>

#include "engine/runtime/CompositeFormat.h"
#include "foundation/Error.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

std::vector<std::string> Split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    // An empty separator would match at the same position forever, so the text is returned whole.
    // Empty pieces are kept otherwise: "1:a;" split by ";" gives "1:a" and "".
    if (sep.empty()) return {s};
    size_t start = 0;
    for (size_t p; (p = s.find(sep, start)) != std::string::npos; start = p + sep.size())
        parts.push_back(s.substr(start, p - start));
    parts.push_back(s.substr(start));
    return parts;
}
}  // namespace

I18NS& I18NS::instance() {
    static I18NS s;
    return s;
}

const char* I18NS::TableName(std::int32_t region) {
    switch (static_cast<RegionType>(region)) {
        case RegionType::HK:
        case RegionType::MO:
            return "i18nAppStrings_hk";
        case RegionType::TW:
            return "i18nAppStrings_tw";
        default:
            return "i18nAppStrings";
    }
}

void I18NS::Load() {
    if (loaded_) return;
    texts_.clear();
    RegionType region = LocalizationMgr::instance().regionType;
    const std::string table = TableName(static_cast<std::int32_t>(region));
    GameLogger::LogYellow(std::string("I18NS.initialize regionType:") + LocalizationMgr::RegionName(region));
    auto reader = XmlCfgUtil::OpenEssentialReader(table);
    if (!reader) {
        // loaded_ stays false on this path, so a later Load tries again.
        GameLogger::LogError("i18nAppStrings reader == null");
        return;
    }
    XmlCfgUtil::ReadItems(*reader, table, [&](int) {
        // The default of -1 lies outside the accepted range, so a row without a key is rejected
        // like one with a bad key.
        std::int64_t key = XmlCfgUtil::ReadLong(*reader, "key", -1);
        if (key < 0 || key > 0xFFFFFFFFll) throw Error("key is not an unsigned 32-bit number");
        auto id = static_cast<std::uint32_t>(key);
        std::string text = XmlCfgUtil::ReadString(*reader, "value", "");
        auto [it, added] = texts_.emplace(id, text);
        if (!added)
            GameLogger::LogError("I18 id 重复:\n" + std::to_string(id) + ":" + it->second + "\n" +
                                 std::to_string(id) + ":" + text);
    });
    loaded_ = true;
}

std::string I18NS::GetString(std::uint32_t id) const {
    if (!texts_.empty()) {
        auto it = texts_.find(id);
        if (it != texts_.end()) return it->second;
        GameLogger::LogBlue("I18NS.GetStr FailFind:" + std::to_string(id));
        return {};
    }
    // Reached only while the table is empty. Ids above 0x7FFFFFFF turn into negative keys here.
    auto it = fallback_.find(static_cast<std::int32_t>(id));
    return it == fallback_.end() ? std::string() : it->second;
}

std::string I18NS::GetSeparatedStr(std::uint32_t id, std::int32_t number, const std::string& listSeparator,
                                   const std::string& pairSeparator) const {
    auto it = texts_.find(id);
    // An unknown id gives the empty text with no log; the GetStr(1) form is only for a known id
    // whose list lacks the number.
    if (it == texts_.end()) return {};
    for (const std::string& piece : Split(it->second, listSeparator)) {
        std::vector<std::string> pair = Split(Trim(piece), pairSeparator);
        // A text that itself contains the pair separator, such as "2:b:c", makes three parts and
        // is passed over.
        if (pair.size() != 2) continue;
        std::string first = Trim(pair[0]);
        std::int32_t n = 0;
        auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), n);
        // The whole first part must be a number: "2x" leaves characters unread and "+2" is not
        // accepted by from_chars, while "02" matches 2.
        if (ec == std::errc() && end == first.data() + first.size() && !first.empty() && n == number)
            return Trim(pair[1]);
    }
    return GetStr(1) + std::to_string(number);
}

std::string I18NS::FormatString(std::uint32_t id, const engine::ValueList& args) const {
    return engine::FormatComposite(GetString(id), args);
}

void I18NS::ResetForTests() {
    texts_.clear();
    loaded_ = false;
}

}  // namespace client
