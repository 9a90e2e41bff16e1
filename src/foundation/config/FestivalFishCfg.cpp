#include "foundation/config/FestivalFishCfg.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

FestivalInfo::ResourceTextLoader FestivalInfo::s_loadResourceText;
std::string FestivalInfo::s_dataFolder;
FestivalFishCfg::LuaCaller FestivalFishCfg::s_callLua;

void FishIconCfgItem::ParseXml(const engine::XmlReader& r) {
    id = XmlCfgUtil::ReadInt(r, "id", -1);
    name = XmlCfgUtil::ReadString(r, "name", "");
    prefabId = XmlCfgUtil::ReadInt(r, "prefab", -1);
    iconSpr = XmlCfgUtil::ReadString(r, "icon", "fishicon_013");
}

void FestivalInfo::ReadInfoJson() {
    try {
        auto text = s_loadResourceText ? s_loadResourceText("festivalFishInfo") : std::nullopt;
        if (!text) throw Error("the resource is missing");
        m_infoJson = JsonPathHelper::Parse(*text);
        if (!m_infoJson->is_object()) throw Error("the resource is not a JSON object");
    } catch (const std::exception& e) {
        // A build without the flags is an ordinary build: no festival.
        GameLogger::LogError(std::string("festivalFishInfo: ") + e.what() + "; no festival is applied");
        m_infoJson = JsonPathHelper::Json::object();
    }
}

bool FestivalInfo::Flag(const char* name) {
    if (!m_infoJson) ReadInfoJson();
    try {
        return JsonPathHelper::TryGetValue(*m_infoJson, name, 0) == 1;
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("festivalFishInfo: ") + e.what());
        return false;
    }
}

bool FestivalInfo::IsMidAutumn() {
    return Flag("MidAutumn");
}
bool FestivalInfo::IsChristmas() {
    return Flag("Christmas");
}
bool FestivalInfo::IsSpringFestival() {
    return Flag("SpringFestival");
}

void FestivalInfo::SetMidAutumn(bool on) {
    WriteInfoJson({on ? 1 : 0, 0, 0});
}
void FestivalInfo::SetChristmas(bool on) {
    WriteInfoJson({0, on ? 1 : 0, 0});
}
void FestivalInfo::SetSpringFestival(bool on) {
    WriteInfoJson({0, 0, on ? 1 : 0});
}
void FestivalInfo::ResetFestivalInfo() {
    WriteInfoJson({0, 0, 0});
}

void FestivalInfo::WriteInfoJson(const FestivalFlags& flags) {
    JsonPathHelper::Json j = JsonPathHelper::Json::object();
    j["MidAutumn"] = flags.MidAutumn;
    j["Christmas"] = flags.Christmas;
    j["SpringFestival"] = flags.SpringFestival;
    // The flags file for the next build belongs in the application's own
    // data: never anywhere else, when there is no data folder.
    const std::string folder =
        s_dataFolder.empty() ? engine::Application::persistentDataPath() : s_dataFolder;
    if (folder.empty()) {
        GameLogger::LogError("festivalFishInfo: no data folder to write the flags to; nothing is written");
        return;
    }
    std::filesystem::path path = folder + "/Resources/festivalFishInfo.json";
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Written beside the file and moved over it, so a failed write never
    // leaves half a file.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << j.dump();
        if (!out) {
            GameLogger::LogError("festivalFishInfo: cannot write " + tmp.string());
            return;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) GameLogger::LogError("festivalFishInfo: cannot replace " + path.string() + ": " + ec.message());
}

FestivalFishCfg& FestivalFishCfg::instance() {
    static FestivalFishCfg cfg;
    return cfg;
}

FestivalFishCfg::FestivalFishCfg() {
    Init();
}

void FestivalFishCfg::Init() {
    m_festivalInfo = FestivalInfo();
    m_festivalInfo.Init();
}

void FestivalFishCfg::Initialize() {
    ClearCfgs();
    CheckFestivalModel();
}

void FestivalFishCfg::ClearCfgs() {
    m_midAutumnCfgs.clear();
    m_christmasCfgs.clear();
    m_springFestivalCfgs.clear();
}

void FestivalFishCfg::AddCfgItem(Table& table, const FishIconCfgItem& row) {
    if (!table.emplace(row.id, row))
        GameLogger::LogError("FestivalFishItemCfg has contain id:" + std::to_string(row.id) +
                             ",name:" + row.name);
}

void FestivalFishCfg::Walk(Table& table, const std::function<void(FishIconCfgItem&)>& action) {
    if (!action) return;
    for (auto& [id, row] : table) action(row);
}

std::string FestivalFishCfg::FlagsText(const char* format) {
    return engine::Format(format, buildMidAutumnAssetBundle(), buildChristmasAssetBundle(),
                          buildSpringFestivalAssetBundle());
}

void FestivalFishCfg::CheckFestivalModel() {
    GameLogger::Log(
        FlagsText("检测鱼资源 buildMidAutumnAssetBundle = {0}, buildChristmasAssetBundle = {1}, "
                  "buildSpringFestivalAssetBundle = {2}"));
    if (buildMidAutumnAssetBundle())
        SwitchToMidAutumn();
    else if (buildChristmasAssetBundle())
        SwitchToChristmas();
    else if (buildSpringFestivalAssetBundle())
        SwitchToSpringFestival();
}

void FestivalFishCfg::CheckBigAwardSpr() {
    GameLogger::Log(
        FlagsText("检测鱼爆大奖icon buildMidAutumnAssetBundle = {0}, buildChristmasAssetBundle = {1}, "
                  "buildSpringFestivalAssetBundle = {2}"));
    if (buildMidAutumnAssetBundle())
        SwitchToMidAutumnBigAward();
    else if (buildChristmasAssetBundle())
        SwitchToChristmasBigAward();
    else if (buildSpringFestivalAssetBundle())
        SwitchToSpringFestivalBigAward();
}

void FestivalFishCfg::SwitchModels(Table& table) {
    for (auto& [id, row] : table)
        ArcadeMonsterCfg::instance().ChangeMonsterPrefabAndIconById(row.id, row.prefabId, row.iconSpr);
}

void FestivalFishCfg::SwitchBigAward(Table& table) {
    if (!s_callLua) return;
    for (auto& [id, row] : table)
        s_callLua("BigAwardMgr.ChangeMonsterIconById",
                  engine::ValueList{engine::Value(row.id), engine::Value(row.iconSpr)});
}

}  // namespace client
