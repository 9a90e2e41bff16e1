// Configuration tables of the bundles that have no target of their own:
// the resource table, the picture atlas table, the coin-flight table and
// the festival fish tables with the festival flags resource. Every input
// goes to each reader.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/assets/XmlDocument.h"
#include "foundation/config/ConfigFile.h"
#include "foundation/config/FestivalFishCfg.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/SpriteAtlasManager.h"

using namespace client;

namespace {
// The current input. It is global because the resource hook is set once, before the first input,
// and captures nothing.
std::string g_text;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    GameLogger::s_logToggleArr.fill(false);
    // Whatever path is asked for, the answer is the whole input, never an empty optional.
    FestivalInfo::s_loadResourceText = [](const std::string&) -> std::optional<std::string> {
        return g_text;
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Must come before ReadInfoJson, or the hook would hand out the previous input.
    g_text.assign(reinterpret_cast<const char*>(data), size);
    try {
        auto reader = XmlCfgUtil::CreateReader(g_text);
        SpriteAtlasManager::ParsePicAtlasCfg(*reader);
    } catch (const std::exception&) {
    }
    // The reader above has already been moved along, so this one starts again at the beginning of
    // the text. With a try of its own, a throw from the atlas table does not keep the input from
    // the fish rows.
    try {
        auto reader = XmlCfgUtil::CreateReader(g_text);
        XmlCfgUtil::ReadItems(*reader, "fuzz", [&](int) {
            FishIconCfgItem row;
            row.ParseXml(*reader);
        });
    } catch (const std::exception&) {
    }
    // New for every input, so no flag carries over. The three queries follow ReadInfoJson because
    // they ask about what it read.
    FestivalInfo flags;
    flags.ReadInfoJson();
    flags.IsMidAutumn();
    flags.IsChristmas();
    flags.IsSpringFestival();

    std::unique_ptr<engine::XmlDocument> doc;
    try {
        doc = engine::XmlDocument::Parse(g_text);
    } catch (const std::exception&) {
        return 0;
    }
    // A failure in the resource table still lets the coin table run. A key that does not match is
    // not swallowed by the catch, since std::abort throws nothing.
    try {
        ConfigFile<ResourceConfigItem> resources(doc.get());
        for (auto& [key, row] : resources.GetAllItems())
            if (row->GetKey() != key) std::abort();
    } catch (const std::exception&) {
    }
    try {
        ConfigFile<FlyCoinConfigItem> coins(doc.get());
        for (auto& [key, row] : coins.GetAllItems())
            if (row->GetKey() != key) std::abort();
    } catch (const std::exception&) {
    }
    return 0;
}
