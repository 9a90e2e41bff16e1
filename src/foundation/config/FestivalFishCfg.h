#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/XmlReader.h"
#include "engine/core/Value.h"
#include "foundation/config/CfgOrderedMap.h"
#include "foundation/config/JsonPathHelper.h"

namespace client {

// One festival override of a fish: other object template and icon.
struct FishIconCfgItem {
    std::int32_t id = -1;
    std::string name;
    std::int32_t prefabId = -1;
    std::string iconSpr = "fishicon_013";

    // "id", "name" (localised), "prefab", "icon" of the item the reader stands on.
    void ParseXml(const engine::XmlReader& reader);
};

// The JSON form of the festival flags; a flag is on when it is 1.
struct FestivalFlags {
    std::int32_t MidAutumn = 0;
    std::int32_t Christmas = 0;
    std::int32_t SpringFestival = 0;
};

// Which festival edition this build is: three flags in the text resource
// "festivalFishInfo" packed with the client.
class FestivalInfo {
public:
    // Gives a text resource packed with the client by name ("festivalFishInfo"),
    // or nothing; set by start-up to the engine's built-in resources.
    using ResourceTextLoader = std::function<std::optional<std::string>(const std::string& name)>;
    static ResourceTextLoader s_loadResourceText;
    // The application's data folder; the setters write the flags for the next
    // build to this folder joined with "/Resources/festivalFishInfo.json".
    // Empty: the persistent data folder.
    static std::string s_dataFolder;

    void Init() { ReadInfoJson(); }
    // Loads and parses the resource. A missing or malformed resource is
    // logged and counts as every flag off.
    void ReadInfoJson();
    bool IsMidAutumn();
    bool IsChristmas();
    bool IsSpringFestival();
    // Write the flags file for the next build: the one flag given, the
    // others 0. The flags of the running client stay as loaded.
    void SetMidAutumn(bool on);
    void SetChristmas(bool on);
    void SetSpringFestival(bool on);
    void ResetFestivalInfo();
    // Replaces the flags file; a failure is logged.
    void WriteInfoJson(const FestivalFlags& flags);

    std::optional<JsonPathHelper::Json> m_infoJson;

private:
    bool Flag(const char* name);
};

// The festival override tables and the switch that applies the active
// festival's table to the monster catalogue or to the scripts' big-award icons.
class FestivalFishCfg {
public:
    using Table = CfgOrderedMap<std::int32_t, FishIconCfgItem>;

    // Calls a script function by its dotted name; set by the script side
    // (nothing is called before).
    using LuaCaller = std::function<void(const std::string& function, const engine::ValueList& args)>;
    static LuaCaller s_callLua;

    static FestivalFishCfg& instance();
    FestivalFishCfg();

    bool buildMidAutumnAssetBundle() { return m_festivalInfo.IsMidAutumn(); }
    bool buildChristmasAssetBundle() { return m_festivalInfo.IsChristmas(); }
    bool buildSpringFestivalAssetBundle() { return m_festivalInfo.IsSpringFestival(); }
    void buildMidAutumnAssetBundle(bool on) { m_festivalInfo.SetMidAutumn(on); }
    void buildChristmasAssetBundle(bool on) { m_festivalInfo.SetChristmas(on); }
    void buildSpringFestivalAssetBundle(bool on) { m_festivalInfo.SetSpringFestival(on); }
    void ResetFestivalInfo() { m_festivalInfo.ResetFestivalInfo(); }

    void Init();
    void Initialize();
    void ClearCfgs();
    // Adds the row under its id; a repeated id is logged and the first row kept.
    void AddCfgItem(Table& table, const FishIconCfgItem& row);
    void WalkMidAutumnCfg(const std::function<void(FishIconCfgItem&)>& action) {
        Walk(m_midAutumnCfgs, action);
    }
    void WalkChristmasCfg(const std::function<void(FishIconCfgItem&)>& action) {
        Walk(m_christmasCfgs, action);
    }
    void WalkSpringFestivalCfg(const std::function<void(FishIconCfgItem&)>& action) {
        Walk(m_springFestivalCfgs, action);
    }

    void CheckFestivalModel();
    void SwitchToMidAutumn() { SwitchModels(m_midAutumnCfgs); }
    void SwitchToChristmas() { SwitchModels(m_christmasCfgs); }
    void SwitchToSpringFestival() { SwitchModels(m_springFestivalCfgs); }
    void CheckBigAwardSpr();
    void SwitchToMidAutumnBigAward() { SwitchBigAward(m_midAutumnCfgs); }
    void SwitchToChristmasBigAward() { SwitchBigAward(m_christmasCfgs); }
    void SwitchToSpringFestivalBigAward() { SwitchBigAward(m_springFestivalCfgs); }

    Table m_midAutumnCfgs;
    Table m_christmasCfgs;
    Table m_springFestivalCfgs;
    FestivalInfo m_festivalInfo;

private:
    static void Walk(Table& table, const std::function<void(FishIconCfgItem&)>& action);
    static void SwitchModels(Table& table);
    static void SwitchBigAward(Table& table);
    std::string FlagsText(const char* format);
};

}  // namespace client
