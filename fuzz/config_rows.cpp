// Feeds arbitrary text to the configuration table readers: the forward
// reader with the hand-read rows, the document form with the field parser,
// and the strict number parsers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/XmlConvert.h"
#include "engine/assets/XmlDocument.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/AvatarCfg.h"
#include "foundation/config/ConfigFile.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"
#include "foundation/config/XmlCfgUtil.h"

namespace {

// Each parser sees the whole text. Where a parse succeeds and a check follows, the value is
// written as text and parsed again, and a different result aborts. The 8-bit, 64-bit and double
// parses have no such check: their status is dropped and they run only to see that they return.
void CheckNumbers(const std::string& text) {
    using engine::XmlConvert::NumberStatus;
    std::int32_t i = 0;
    if (engine::XmlConvert::ParseInteger(text, i) == NumberStatus::Ok) {
        std::int32_t back = 0;
        if (engine::XmlConvert::ParseInteger(std::to_string(i), back) != NumberStatus::Ok || back != i)
            std::abort();
    }
    std::uint8_t u8 = 0;
    engine::XmlConvert::ParseInteger(text, u8);
    std::uint64_t u64 = 0;
    engine::XmlConvert::ParseInteger(text, u64);
    float f = 0;
    // f == f is false only for NaN. Without it a NaN that parsed would abort below, since back !=
    // f holds for NaN whatever was read back. Infinity equals itself and stays in the check.
    if (engine::XmlConvert::ParseFloat(text, f, true) == NumberStatus::Ok && f == f) {
        float back = 0;
        if (engine::XmlConvert::ParseFloat(engine::XmlConvert::ToText(f), back, true) != NumberStatus::Ok ||
            back != f)
            std::abort();
    }
    double d = 0;
    engine::XmlConvert::ParseDouble(text, d);
}

// Nothing is caught here or around the calls below, so an exception that leaves the reader or a
// row ends the run.
template <class Row>
void ReadRows(const std::string& text) {
    auto reader = client::XmlCfgUtil::CreateReader(text);
    client::XmlCfgUtil::ReadItems(*reader, "fuzz", [&](int) {
        // A new Row for each call keeps fields of an earlier item from showing up in this one.
        Row row;
        row.ParseXml(*reader);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    CheckNumbers(text);

    ReadRows<client::ArcadeMonsterCfgItem>(text);
    ReadRows<client::WeaponCfgItem>(text);
    ReadRows<client::GlobalCfgItem>(text);

    // Declared outside the try because both tables and the node loop below work on this document.
    std::unique_ptr<engine::XmlDocument> doc;
    try {
        doc = engine::XmlDocument::Parse(text);
    } catch (const engine::XmlError&) {
        return 0;
    }
    client::ConfigFile<client::AvatarCfgItem> avatars(doc.get());
    client::ConfigFile<client::WeaponResCfgItem> resources(doc.get());
    for (auto& [key, row] : avatars.GetAllItems()) {
        // The key a row is filed under must be the one the row itself reports.
        if (row->GetKey() != key) std::abort();
        row->GetFieldValue("exp_add");
    }
    for (auto item : doc->Doc().select_nodes("//item")) {
        auto node = item.node();
        for (auto a = node.first_attribute(); a; a = a.next_attribute()) {
            // The try sits inside the loop, so one attribute that is no number does not stop the
            // rest. If GetInt throws, GetFloat is not reached for that attribute.
            try {
                client::XmlCfgUtil::GetInt(node, a.name(), 0);
                client::XmlCfgUtil::GetFloat(node, a.name(), 0);
            } catch (const client::CfgValueError&) {
            }
        }
    }
    return 0;
}
