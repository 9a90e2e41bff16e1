/*
 * Publishes the localization manager to the scripts: two enums first, then the class with its
 * constants, methods and two of its properties. The quoted names are what scripts look up, so
 * ReplceCountry and GetLanuageName keep their spelling here, and a new enum value needs an entry
 * of its own to reach the scripts. Currency conversion and the translation of XML tables are not
 * bound.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/l10n/LocalizationMgr.h"

namespace client {

void RegisterLocalizationMgrLua(engine::LuaState& state) {
    engine::LuaEnum<RegionType>(state, "RegionType")
        .Value("CN", RegionType::CN)
        .Value("TW", RegionType::TW)
        .Value("HK", RegionType::HK)
        .Value("MO", RegionType::MO)
        .Value("USD", RegionType::USD);
    engine::LuaEnum<CountryType>(state, "CountryType")
        .Value("cn", CountryType::cn)
        .Value("en", CountryType::en)
        .Value("tcn", CountryType::tcn)
        .Value("count", CountryType::count);
    using M = LocalizationMgr;
    // TranslateLabel is overloaded, so its bare member address would be ambiguous; the lambda
    // picks the std::string form.
    engine::LuaClass<M>(state, "LocalizationMgr")
        .StaticProperty("instance", [] { return &M::instance(); })
        .Constant("kHumanAudioMark", std::string(M::kHumanAudioMark))
        .Constant("kAudioRoot", std::string(M::kAudioRoot))
        .Constant("kAudioRootTw", std::string(M::kAudioRootTw))
        .Constant("kAudioRootHk", std::string(M::kAudioRootHk))
        .Constant("kTwAppend", std::string(M::kTwAppend))
        .Constant("kHKAppend", std::string(M::kHKAppend))
        .Method("Init", &M::Init)
        .Method("Parse", &M::Parse)
        .Method("TranslateLabel", [](M& m, std::string t) { return m.TranslateLabel(t); })
        .Method("GetLuaText", &M::GetLuaText)
        .Method("ReplceCountry", &M::ReplceCountry)
        .Method("TranslateLuaCfg", &M::TranslateLuaCfg)
        .Method("ChangeRegion", &M::ChangeRegion)
        .Method("GetLanuageName", &M::GetLanuageName)
        .Method("TranslateAudio", &M::TranslateAudio)
        .Property("regionType", &M::regionType)
        .Property("countryType", &M::countryType);
}

}  // namespace client
