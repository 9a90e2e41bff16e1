/*
 * Translates label, Lua and configuration texts for the player's region and rewrites yuan prices
 * in the local currency. Init settles regionType and currencyRegion first, since Parse picks its
 * tables by region; Parse then loads them one step per call. UI and Lua texts are looked up by
 * their source text, while configuration texts go through the list in xmlList_, which names the
 * attribute, position and id to translate. Region CN bypasses the label, price and configuration
 * paths, and a missing translation leaves the source text standing.
 */
#include "foundation/l10n/LocalizationMgr.h"

#include <cmath>
#include <regex>

#include "engine/assets/XmlDocument.h"
#include "engine/assets/XmlReader.h"
#include "engine/runtime/CompositeFormat.h"
#include "engine/ui/UILabel.h"
#include "foundation/Error.h"
#include "foundation/config/GData.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/DeviceFacts.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

namespace {
std::uint32_t ReadId(const engine::XmlReader& reader, const char* name) {
    std::int64_t v = XmlCfgUtil::ReadLong(reader, name, -1);
    // The default of -1 makes a missing attribute fail the same range check as a negative or too
    // large one.
    if (v < 0 || v > 0xFFFFFFFFll) throw Error(std::string(name) + " is not an unsigned 32-bit number");
    return static_cast<std::uint32_t>(v);
}

// A missing attribute and an empty one look the same to the caller.
std::string Attr(const engine::XmlReader& reader, const char* name) {
    auto v = reader.GetAttribute(name);
    return v ? std::string(*v) : std::string();
}

// "a/b/c.bytes" -> "c.bytes"; "c" -> "c.bytes".
std::string ListFileName(const std::string& tableName) {
    size_t slash = tableName.find_last_of("/\\");
    std::string name = slash == std::string::npos ? tableName : tableName.substr(slash + 1);
    const std::string ext = ".bytes";
    // The size test comes first because the subtraction would wrap around for a name shorter than
    // the extension. The result is the key form of xmlList_, so the cfg values in the list have to
    // carry the extension.
    if (name.size() < ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) name += ext;
    return name;
}

const std::string kYuan = "元";
}  // namespace

std::function<void()> LocalizationMgr::dropLoadingTips;

LocalizationMgr& LocalizationMgr::instance() {
    // The initializer runs once, on the first instance() call, and that is what hooks the
    // translation into the labels.
    static LocalizationMgr& mgr = []() -> LocalizationMgr& {
        static LocalizationMgr m;
        // Labels print their texts translated for the region, prices converted.
        engine::UILabel::SetTextTranslator(
            [](const std::string& text) { return instance().TranslateLabel(text); });
        return m;
    }();
    return mgr;
}

// The names are also the attribute names read from i18_currency and the value ChangeRegion stores,
// so changing one breaks both as well as ParseRegion.
const char* LocalizationMgr::RegionName(RegionType r) {
    switch (r) {
        case RegionType::CN:
            return "CN";
        case RegionType::TW:
            return "TW";
        case RegionType::HK:
            return "HK";
        case RegionType::MO:
            return "MO";
        case RegionType::USD:
            return "USD";
    }
    return "CN";
}

std::optional<RegionType> LocalizationMgr::ParseRegion(const std::string& name) {
    // Matches exactly, including case: "tw" gives nullopt. A new region has to be added to this
    // list as well as to RegionName.
    for (RegionType r : {RegionType::CN, RegionType::TW, RegionType::HK, RegionType::MO, RegionType::USD})
        if (name == RegionName(r)) return r;
    return std::nullopt;
}

void LocalizationMgr::Init() {
    // Set before anything can throw, so an unknown or unreadable country leaves TW in place.
    regionType = RegionType::TW;
    try {
        std::string country = DeviceFacts::Country();
        auto region = ParseRegion(country);
        if (!region) throw Error("not a region name: " + country);
        regionType = *region;
        // The setting "0" turns translation off by forcing CN, whatever the device reports.
        if (GData::Get(GDataType::Translating, "1") == "0") regionType = RegionType::CN;
        // Comes after the region, so a failure here is logged while regionType keeps its new value
        // and currencyRegion its earlier one.
        std::string currency = DeviceFacts::CurrencyCountry();
        auto cur = ParseRegion(currency);
        if (!cur) throw Error("not a region name: " + currency);
        currencyRegion = *cur;
    } catch (const std::exception& e) {
        GameLogger::LogException(e);
    }
    GameLogger::LogYellow(std::string("Region = ") + RegionName(regionType));
}

// ---- tables ----

std::map<std::uint32_t, std::string> LocalizationMgr::ReadKeyValueTable(engine::XmlReader& reader,
                                                                        const std::string& tableName) {
    std::map<std::uint32_t, std::string> out;
    XmlCfgUtil::ReadItems(reader, tableName, [&](int) {
        std::uint32_t id = ReadId(reader, "key");
        std::string value = Attr(reader, "value");
        if (!out.emplace(id, value).second)
            GameLogger::LogError(tableName + ": repeated key " + std::to_string(id) +
                                 ", the first row is kept");
    });
    return out;
}

std::map<std::string, std::vector<LocalizationKey>> LocalizationMgr::ReadXmlList(engine::XmlReader& reader) {
    std::map<std::string, std::vector<LocalizationKey>> out;
    // Points at the key list of the item that is open, or is null between items; cells outside an
    // item are ignored.
    std::vector<LocalizationKey>* current = nullptr;
    try {
        while (reader.Read()) {
            if (reader.NodeType() == engine::XmlNodeType::Element && reader.Name() == "item") {
                // A repeated cfg reaches the same list again, so its cells are appended.
                current = &out[Attr(reader, "cfg")];
                // A self-closed item has no end element to reset the pointer, and later cells
                // would otherwise land in its list.
                if (reader.IsEmptyElement()) current = nullptr;
            } else if (reader.NodeType() == engine::XmlNodeType::EndElement && reader.Name() == "item") {
                current = nullptr;
            } else if (current && reader.NodeType() == engine::XmlNodeType::Element &&
                       reader.Name() == "cell") {
                current->push_back(
                    LocalizationKey{Attr(reader, "row"), Attr(reader, "key"), ReadId(reader, "id")});
            }
        }
    } catch (const std::exception& e) {
        // The entries read before the error are still returned.
        GameLogger::LogError(std::string("i18_xml_list: ") + e.what());
    }
    return out;
}

void LocalizationMgr::ReadCurrencyTable(engine::XmlReader& reader) {
    currencyFormats_.clear();
    amounts_.clear();
    try {
        while (reader.Read()) {
            if (reader.NodeType() != engine::XmlNodeType::Element) continue;
            if (reader.Name() == "item") {
                auto region = ParseRegion(Attr(reader, "country"));
                // Ends the reading of the whole table: the handler below logs it, and the rows
                // already stored stay.
                if (!region) throw Error("not a region name: " + Attr(reader, "country"));
                std::string symbol = Attr(reader, "Symbol"), unit = Attr(reader, "Unit");
                CurrencyFormat f;
                f.region = *region;
                f.baseRate = XmlCfgUtil::ReadFloat(reader, "BaseRate", 1.0f);
                // For USD the three formats are the same and the unit is ignored. Elsewhere symbol
                // "$" and unit "元" give "${0}元", "{0}元" and "${0}".
                if (*region == RegionType::USD) {
                    f.symbolAmountUnit = f.amountUnit = f.symbolAmount = symbol + "{0}";
                } else {
                    f.symbolAmountUnit = symbol + "{0}" + unit;
                    f.amountUnit = "{0}" + unit;
                    f.symbolAmount = symbol + "{0}";
                }
                if (!currencyFormats_.emplace(*region, f).second)
                    GameLogger::LogError(std::string("i18_currency: repeated country ") +
                                         RegionName(*region));
            } else if (reader.Name() == "Count") {
                // Keyed by the CN amount as text. ConvertCurrency looks it up without leading
                // zeros, so the table has to write "6", not "06".
                auto& row = amounts_[Attr(reader, "CN")];
                // A region without an attribute gets no entry, which sends ConvertCurrency to the
                // base rate instead.
                for (RegionType r : {RegionType::TW, RegionType::HK, RegionType::MO, RegionType::USD})
                    if (auto v = reader.GetAttribute(RegionName(r))) row[r] = std::string(*v);
            }
        }
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("i18_currency: ") + e.what());
    }
}

std::map<std::uint32_t, std::string> LocalizationMgr::LoadKeyValue(const std::string& tableName) {
    auto reader = XmlCfgUtil::OpenEssentialReader(tableName);
    // A table that cannot be opened counts as empty, so the lookups built on it fall back to the
    // source text.
    if (!reader) return {};
    return ReadKeyValueTable(*reader, tableName);
}

void LocalizationMgr::BuildTextMap(const std::map<std::uint32_t, std::string>& source,
                                   const std::map<std::uint32_t, std::string>& target,
                                   std::map<std::string, std::string>& out) {
    for (const auto& [id, text] : source) {
        auto t = target.find(id);
        // Ids found only in the source are dropped. When two ids share a source text, the lower id
        // wins: the map is walked in ascending order and emplace keeps the first.
        if (t != target.end()) out.emplace(text, t->second);
    }
}

// Does one step per call and returns true for steps 0 to 7, then false. The caller repeats it
// until false; until then texts whose step has not run come back untranslated.
bool LocalizationMgr::Parse() {
    if (parseStep_ >= 8) {
        ++parseStep_;
        return false;
    }
    switch (parseStep_) {
        case 0:
            uiSource_ = LoadKeyValue("i18_ui");
            break;
        case 1:
            uiTarget_ = LoadKeyValue(HkMo() ? "i18_ui_hk" : "i18_ui_tw");
            break;
        case 2:
            // Needs the source and target tables of the two steps before; they serve only this
            // join and are released right after.
            BuildTextMap(uiSource_, uiTarget_, uiTextMap_);
            uiSource_.clear();
            uiTarget_.clear();
            break;
        case 3:
            luaSource_ = LoadKeyValue("i18_lua");
            break;
        case 4:
            luaTarget_ = LoadKeyValue(HkMo() ? "i18_lua_hk" : "i18_lua_tw");
            break;
        case 5:
            BuildTextMap(luaSource_, luaTarget_, luaTextMap_);
            luaSource_.clear();
            luaTarget_.clear();
            break;
        case 6:
            if (HkMo()) {
                xmlTargetHk_ = LoadKeyValue("i18_xml_hk");
                // Tells GetXmlText that this region's table was read, so a table for a region that
                // was not loaded is not consulted.
                xmlHkLoaded_ = true;
            } else {
                xmlTargetTw_ = LoadKeyValue("i18_xml_tw");
                xmlTwLoaded_ = true;
            }
            break;
        case 7: {
            xmlSource_ = LoadKeyValue("i18_xml");
            if (auto reader = XmlCfgUtil::OpenEssentialReader("i18_xml_list"))
                xmlList_ = ReadXmlList(*reader);
            // Runs after the text tables and before the currency table; the hook is optional.
            if (dropLoadingTips) dropLoadingTips();
            if (auto reader = XmlCfgUtil::OpenEssentialReader("i18_currency")) ReadCurrencyTable(*reader);
            break;
        }
    }
    ++parseStep_;
    return true;
}

// ---- texts ----

std::optional<std::string> LocalizationMgr::TranslateLabel(const std::optional<std::string>& text) {
    if (regionType == RegionType::CN || !text) return text;
    auto it = uiTextMap_.find(*text);
    // The whole label must equal a source text; there is no partial match. Prices are converted
    // afterwards, so those inside a translated text and those in an untranslated label are both
    // handled.
    std::string out = it != uiTextMap_.end() ? it->second : *text;
    ConvertCurrency(out);
    return out;
}

std::string LocalizationMgr::GetLuaText(const std::string& text) const {
    // There is no region check: before step 5 of Parse the map is empty and the text comes back as
    // it was.
    auto it = luaTextMap_.find(text);
    return it != luaTextMap_.end() ? it->second : text;
}

std::string LocalizationMgr::ReplceCountry(const std::string& amount) const {
    if (regionType == RegionType::CN) return amount;
    // Takes the amount exactly as written in the table and picks the column by regionType, whereas
    // ConvertCurrency goes by currencyRegion. Without an entry the amount is returned unchanged,
    // with no rate applied.
    auto row = amounts_.find(amount);
    if (row != amounts_.end()) {
        auto v = row->second.find(regionType);
        if (v != row->second.end()) return v->second;
    }
    GameLogger::LogError(engine::FormatComposite("没有货币转换配置{0}", {engine::Value(amount)}));
    return amount;
}

// Every price of the original text is converted once, with its own amount;
// converted text is never scanned again (a unit such as 元 in the local
// format would otherwise match forever).
void LocalizationMgr::ConvertCurrency(std::string& text) const {
    if (regionType == RegionType::CN) return;
    auto format = currencyFormats_.find(currencyRegion);
    // A label holding just the unit has no digits for the pattern below. Formatting an empty
    // amount leaves only the local unit, or the symbol for USD.
    if (text == kYuan) {
        if (currencyRegion != RegionType::CN && format != currencyFormats_.end())
            text = engine::FormatComposite(format->second.amountUnit, {engine::Value(std::string())});
        return;
    }
    // The full form stands first because alternatives are tried in order: "￥6元" would otherwise
    // match as "￥6" and leave its unit behind. At most eight digits also keeps the number
    // conversion below from overflowing.
    static const std::regex kPrice("(￥[0-9]{1,8}元)|([0-9]{1,8}元)|(￥[0-9]{1,8})");
    static const std::regex kDigits("[0-9]{1,8}");
    std::string out;
    auto begin = std::sregex_iterator(text.begin(), text.end(), kPrice);
    size_t last = 0;
    bool changed = false;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        std::string span = m.str();
        // Copies the text between the previous price and this one unchanged; last then marks the
        // end of this price.
        out.append(text, last, static_cast<size_t>(m.position()) - last);
        last = static_cast<size_t>(m.position() + m.length());
        // With no format for the currency the price is copied back and changed stays false, so the
        // text is left as it was.
        if (format == currencyFormats_.end()) {
            out += span;
            continue;
        }
        const CurrencyFormat& f = format->second;
        // The local form follows the source form: "￥6元" uses symbol, amount and unit, "6元" amount
        // and unit, "￥6" symbol and amount.
        const std::string* rowFormat = &f.symbolAmountUnit;
        // With a table value of "0", "￥0元" is converted but "￥6元" stays as it is. The form without
        // a symbol has no such check.
        const char* zeroPattern = "￥0元";
        if (m[2].matched) {
            rowFormat = &f.amountUnit;
            zeroPattern = nullptr;
        } else if (m[3].matched) {
            rowFormat = &f.symbolAmount;
            zeroPattern = "￥0";
        }
        std::smatch digits;
        std::regex_search(span, digits, kDigits);
        // Going through a number strips leading zeros, so "￥006元" finds the row of "6".
        std::string key = std::to_string(std::stoll(digits.str()));
        std::string local;
        auto row = amounts_.find(key);
        std::optional<std::string> mapped;
        if (row != amounts_.end()) {
            auto v = row->second.find(currencyRegion);
            if (v != row->second.end()) mapped = v->second;
        }
        if (mapped) {
            local = *mapped;
            // A price the table makes free replaces only the literal zero price.
            if (local == "0" && zeroPattern && span != zeroPattern) {
                out += span;
                continue;
            }
        } else {
            double amount = static_cast<double>(std::stoll(key));
            // Rounds up to a whole amount: at a rate of 4.5, "￥3元" gives 13.5 and so 14.
            local =
                std::to_string(static_cast<long long>(std::ceil(f.baseRate * static_cast<float>(amount))));
            GameLogger::LogBlue(engine::FormatComposite("没有货币转换配置，使用货币公式转换{0}=>{1}",
                                                        {engine::Value(span), engine::Value(local)}));
        }
        out += engine::FormatComposite(*rowFormat, {engine::Value(local)});
        changed = true;
    }
    if (!changed) return;
    // Adds what follows the last price; without this the end of the label would be lost.
    out.append(text, last, std::string::npos);
    text = std::move(out);
}

// Looks in the region's own table first, then in xmlFallback_. nullopt means no entry, which is
// different from an entry with an empty text.
std::optional<std::string> LocalizationMgr::GetXmlText(std::uint32_t id) const {
    const std::map<std::uint32_t, std::string>* table = nullptr;
    if (HkMo() && xmlHkLoaded_) table = &xmlTargetHk_;
    if (regionType == RegionType::TW && xmlTwLoaded_) table = &xmlTargetTw_;
    if (table) {
        auto it = table->find(id);
        if (it != table->end()) return it->second;
    }
    auto it = xmlFallback_.find(id);
    if (it != xmlFallback_.end()) return it->second;
    return std::nullopt;
}

// Null when the list names nothing to translate for the table. The pointer leads into xmlList_ and
// holds only until that map is replaced.
const std::vector<LocalizationKey>* LocalizationMgr::ListEntry(const std::string& tableName) const {
    auto it = xmlList_.find(ListFileName(tableName));
    return it == xmlList_.end() ? nullptr : &it->second;
}

void LocalizationMgr::CheckTranslate(std::optional<std::string>& value, const std::string& attrName,
                                     const std::string& tableName) {
    if (regionType == RegionType::CN || !value) return;
    const auto* keys = ListEntry(tableName);
    if (!keys) return;
    for (const LocalizationKey& k : *keys) {
        if (k.key != attrName) continue;
        auto src = xmlSource_.find(k.id);
        // The row is not known here, so the entry is recognized by its source text. With ids 5 and
        // 9 listed for one attribute and sources "A" and "B", the value "B" passes over 5 and
        // takes 9.
        if (src == xmlSource_.end() || src->second != *value) continue;
        auto translated = GetXmlText(k.id);
        // Without a translation the row keeps its source text rather than
        // silently falling back to the reader's default.
        if (translated)
            value = *translated;
        else
            GameLogger::LogWarning("LocalizationMgr: no translation for id " + std::to_string(k.id) + " (" +
                                   ListFileName(tableName) + ", " + attrName + ")");
        // The first entry with the same source text decides, even when it has no translation.
        return;
    }
}

// Works on a loaded document and finds each attribute by its position, without comparing the
// source text as CheckTranslate does.
void LocalizationMgr::TranslateXml(engine::XmlDocument& doc, const std::string& tableName) {
    if (regionType == RegionType::CN) return;
    const auto* keys = ListEntry(tableName);
    if (!keys) return;
    pugi::xml_node root = doc.DocumentElement();
    if (!root) return;
    for (const LocalizationKey& k : *keys) TranslateXml(root, k);
}

void LocalizationMgr::TranslateXml(pugi::xml_node root, const LocalizationKey& key) {
    pugi::xml_node node = root;
    size_t start = 0;
    // Follows the row as zero-based child indexes: "2/0" is the first child of the root's third
    // child. The bound includes the size so that an empty row or a trailing slash yields an empty
    // part, which is refused below.
    while (node && start <= key.row.size()) {
        size_t slash = key.row.find('/', start);
        std::string part =
            key.row.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        char* end = nullptr;
        long index = std::strtol(part.c_str(), &end, 10);
        // The empty test is needed because strtol stops at the terminator for an empty part, which
        // would pass as index 0. A part such as "2a" or "-1" abandons the entry.
        if (part.empty() || *end != '\0' || index < 0) return;
        pugi::xml_node child = node.first_child();
        // An index past the last child ends with a null node, which stops the walk and is caught
        // after the loop.
        for (long i = 0; child && i < index; ++i) child = child.next_sibling();
        node = child;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (!node) return;
    pugi::xml_attribute attr = node.attribute(key.key.c_str());
    if (!attr) return;
    auto text = GetXmlText(key.id);
    // An empty translation does not overwrite the text, and an attribute that is absent is not
    // created.
    if (text && !text->empty()) attr.set_value(text->c_str());
}

void LocalizationMgr::TranslateLuaCfg() {
    LuaCallHelper::CallLuaFunction("Localization.Localize");
}

void LocalizationMgr::ChangeRegion(RegionType region) {
    if (region == regionType) return;
    // Only the region and the stored language change. The tables, the parse step and
    // currencyRegion stay as they are.
    regionType = region;
    GData::Set(GDataType::Language, RegionName(region));
}

// Replaces the object's state, including the parse step, so Parse starts over. The static
// dropLoadingTips and the translator registered with the labels are not part of it and remain.
void LocalizationMgr::ResetForTests() {
    *this = LocalizationMgr();
}

}  // namespace client
