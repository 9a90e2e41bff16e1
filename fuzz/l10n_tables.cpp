// The localisation tables as they are read from the configuration bundle:
// key-value text tables, the list of localised table cells and the
// currency table.
#include <cstdint>
#include <string>

#include "foundation/config/XmlCfgUtil.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/log/GameLogger.h"

using client::LocalizationMgr;
using client::XmlCfgUtil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (client::GameLogger::s_logToggleArr.fill(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto reader = XmlCfgUtil::CreateReader(text);
        LocalizationMgr::ReadKeyValueTable(*reader, "i18_ui");
    } catch (const std::exception&) {
    }
    try {
        auto reader = XmlCfgUtil::CreateReader(text);
        LocalizationMgr::ReadXmlList(*reader);
    } catch (const std::exception&) {
    }
    try {
        auto reader = XmlCfgUtil::CreateReader(text);
        LocalizationMgr::instance().ReadCurrencyTable(*reader);
    } catch (const std::exception&) {
    }
    LocalizationMgr::instance().ResetForTests();
    return 0;
}
