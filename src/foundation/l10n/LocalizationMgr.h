#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class XmlDocument;
}

namespace client {

// The regional variant of the game's texts. CN is the source language: no
// translation at all.
enum class RegionType : std::int32_t { CN = 0, TW = 1, HK = 2, MO = 3, USD = 4 };

// Translates configuration texts while tables are read. Until translation
// tables are loaded the region is CN and every text stays as it is.
class LocalizationMgr {
public:
    static LocalizationMgr& instance();

    RegionType regionType = RegionType::CN;

    // Settles the region at the start of the first loading (TW until the
    // device's country is known), then logs "Region = " and its name.
    void Init();
    // One step of loading the translation tables; true while a step was
    // performed (eight in all), false from then on.
    bool Parse();
    std::int32_t parseStep() const { return parseStep_; }

    // May replace the value of the attribute `attrName` read from the table
    // `tableName`; an absent value means "no text" to the caller.
    void CheckTranslate(std::optional<std::string>& value, const std::string& attrName,
                        const std::string& tableName);
    // May replace translated attribute values of a whole document.
    void TranslateXml(engine::XmlDocument& doc, const std::string& tableName);

private:
    std::int32_t parseStep_ = 0;
};

}  // namespace client
