#include "rewards/FishScatteringCfg.h"

#include <nlohmann/json.hpp>

#include "engine/assets/XmlReader.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"

namespace client {

namespace {

using Json = nlohmann::json;

// A JSON object of an attribute; an empty attribute gives none, a text that
// is no JSON object throws (the row's error).
Json ObjectOf(const std::string& text, const char* attribute) {
    if (text.empty()) return Json::object();
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw std::runtime_error(std::string("\"") + attribute + "\" is not a JSON object: " + text);
    return j;
}

template <class T>
T NumberOf(const Json& j, const char* key, T def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<T>() : def;
}

}  // namespace

FishScatteringCfg& FishScatteringCfg::instance() {
    static FishScatteringCfg s;
    return s;
}

bool FishScatteringCfg::Initialize(engine::XmlReader* reader) {
    if (!reader) {
        GameLogger::LogError("can not find XmlDocument.--KD");
        return false;
    }
    XmlCfgUtil::ReadItems(*reader, kTableName, [&](int) {
        FishScatteringItem item;
        item.monsterId = XmlCfgUtil::ReadInt(*reader, "monsterId", 0);
        item.PathType = XmlCfgUtil::ReadInt(*reader, "pathType", 0);
        item.delay = XmlCfgUtil::ReadFloat(*reader, "delay", 0);
        item.speed = XmlCfgUtil::ReadFloat(*reader, "speed", 0);
        item.sizeFactor = XmlCfgUtil::ReadFloat(*reader, "sizeFactor", 0);
        item.circleNum = XmlCfgUtil::ReadInt(*reader, "circleNum", 0);
        item.total = XmlCfgUtil::ReadInt(*reader, "total", 0);
        item.describe = XmlCfgUtil::ReadString(*reader, "describe", "");
        const std::string rotate = XmlCfgUtil::ReadString(*reader, "rotate", "");
        if (!rotate.empty()) item.Rotate = EngineUtils::ParseVector3(rotate, ',');
        Json king = ObjectOf(XmlCfgUtil::ReadString(*reader, "king", ""), "king");
        item.kingId = NumberOf<std::int32_t>(king, "kingid", 0);
        item.kingRate = NumberOf<float>(king, "rate", 0);
        Json circle = ObjectOf(XmlCfgUtil::ReadString(*reader, "circle", ""), "circle");
        if (auto data = circle.find("data"); data != circle.end() && data->is_array())
            for (const Json& c : *data)
                if (c.is_object())
                    item.circles.push_back(
                        {NumberOf<std::int32_t>(c, "id", 0), NumberOf<std::int32_t>(c, "num", 0)});
        m_scatteringDataDic[item.monsterId].push_back(std::move(item));
    });
    return true;
}

const FishScatteringItem* FishScatteringCfg::GetItem(std::int32_t monsterId) const {
    auto it = m_scatteringDataDic.find(monsterId);
    if (it == m_scatteringDataDic.end() || it->second.empty()) {
        GameLogger::LogError("Error : m_scatteringDataDic not ContainsKey = " + std::to_string(monsterId));
        return nullptr;
    }
    return &it->second.front();
}

const std::vector<FishScatteringItem>* FishScatteringCfg::GetItems(std::int32_t monsterId) const {
    auto it = m_scatteringDataDic.find(monsterId);
    return it == m_scatteringDataDic.end() ? nullptr : &it->second;
}

}  // namespace client
