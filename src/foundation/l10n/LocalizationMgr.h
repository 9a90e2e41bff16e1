#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace engine {
class XmlDocument;
class XmlReader;
}  // namespace engine

namespace client {

// The regional variant of the game's texts. CN is the source language: no
// translation at all. USD serves only as a currency region.
enum class RegionType : std::int32_t { CN = 0, TW = 1, HK = 2, MO = 3, USD = 4 };
enum class CountryType : std::int32_t { cn = 0, en = 1, tcn = 2, count = 3 };

// One translated attribute of a configuration table: the element reached
// from the root by child indexes ("0/3/1", every child node counted), the
// attribute name and the text id in the XML translation tables.
struct LocalizationKey {
    std::string row;
    std::string key;
    std::uint32_t id = 0;
};

struct CurrencyFormat {
    RegionType region = RegionType::CN;
    std::string symbolAmountUnit;  // Symbol + "{0}" + Unit
    std::string amountUnit;        // "{0}" + Unit
    std::string symbolAmount;      // Symbol + "{0}"
    float baseRate = 1.0f;         // local units per yuan
};

// Settles the region and the currency region, loads the translation tables
// of that variant and translates labels, script texts and configuration
// tables while they are read. Main thread only.
class LocalizationMgr {
public:
    static LocalizationMgr& instance();

    static constexpr const char* kHumanAudioMark = "peiyin_";
    static constexpr const char* kAudioRoot = "Audio";
    static constexpr const char* kAudioRootTw = "Audio_tw";
    static constexpr const char* kAudioRootHk = "Audio_hk";
    static constexpr const char* kTwAppend = "_tw";
    static constexpr const char* kHKAppend = "_hk";

    // Drops the loading screens' cached tips table (the user interface, a
    // layer above), so that it is read again once the translation tables are
    // in. Unset: nothing is cached.
    static std::function<void()> dropLoadingTips;

    RegionType regionType = RegionType::CN;
    RegionType currencyRegion = RegionType::CN;
    CountryType countryType = CountryType::cn;

    static const char* RegionName(RegionType r);
    static std::optional<RegionType> ParseRegion(const std::string& name);

    // TW, then the device's country (CN when the stored setting
    // "Translating" is "0") and the currency country; a failure is logged
    // and keeps what was set. Logs "Region = " and the region.
    void Init();
    // One step of loading the translation tables; true while a step was
    // performed (eight in all), false from then on.
    bool Parse();
    std::int32_t parseStep() const { return parseStep_; }

    std::optional<std::string> TranslateLabel(const std::optional<std::string>& text);
    std::string TranslateLabel(const std::string& text) {
        return *TranslateLabel(std::optional<std::string>(text));
    }
    std::string GetLuaText(const std::string& text) const;
    std::string ReplceCountry(const std::string& amount) const;
    // Converts yuan prices in the text to the currency region's.
    void ConvertCurrency(std::string& text) const;

    // May replace the value of the attribute `attrName` read from the table
    // `tableName` by its translation. A source text without a translation
    // keeps its value (logged).
    void CheckTranslate(std::optional<std::string>& value, const std::string& attrName,
                        const std::string& tableName);
    // Replaces the translated attributes of a whole document.
    void TranslateXml(engine::XmlDocument& doc, const std::string& tableName);
    void TranslateXml(pugi::xml_node root, const LocalizationKey& key);
    // Asks the scripts to localise their configuration (Localization.Localize).
    void TranslateLuaCfg();
    void ChangeRegion(RegionType region);
    std::string GetLanuageName(RegionType) const { return {}; }
    void TranslateAudio() {}

    std::optional<std::string> GetXmlText(std::uint32_t id) const;

    // Reading the table forms (also for tests).
    static std::map<std::uint32_t, std::string> ReadKeyValueTable(engine::XmlReader& reader,
                                                                  const std::string& tableName);
    static std::map<std::string, std::vector<LocalizationKey>> ReadXmlList(engine::XmlReader& reader);
    void ReadCurrencyTable(engine::XmlReader& reader);

    const std::map<std::string, std::string>& uiTexts() const { return uiTextMap_; }
    const std::map<std::string, std::string>& luaTexts() const { return luaTextMap_; }
    // Back to the state at creation (tests).
    void ResetForTests();

private:
    static std::map<std::uint32_t, std::string> LoadKeyValue(const std::string& tableName);
    static void BuildTextMap(const std::map<std::uint32_t, std::string>& source,
                             const std::map<std::uint32_t, std::string>& target,
                             std::map<std::string, std::string>& out);
    const std::vector<LocalizationKey>* ListEntry(const std::string& tableName) const;
    bool HkMo() const { return regionType == RegionType::HK || regionType == RegionType::MO; }

    std::int32_t parseStep_ = 0;
    std::map<std::uint32_t, std::string> uiSource_, uiTarget_, luaSource_, luaTarget_;
    std::map<std::string, std::string> uiTextMap_, luaTextMap_;
    std::map<std::uint32_t, std::string> xmlTargetTw_, xmlTargetHk_, xmlSource_, xmlFallback_;
    bool xmlTwLoaded_ = false, xmlHkLoaded_ = false;
    std::map<std::string, std::vector<LocalizationKey>> xmlList_;
    std::map<RegionType, CurrencyFormat> currencyFormats_;
    std::map<std::string, std::map<RegionType, std::string>> amounts_;
};

}  // namespace client
