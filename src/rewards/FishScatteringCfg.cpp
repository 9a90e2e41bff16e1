/*
 * Loads scattering patterns from an XML table and looks them up by monster id. Initialize turns
 * each row into one item and appends it to that monster's list; two of the attributes hold JSON
 * and one holds a comma-separated triple. The parsing helpers throw on malformed text, and a
 * wrapper inside Initialize catches this for each attribute. GetItem and GetItems read the same
 * map, so they find nothing until Initialize has run.
 */
#include "rewards/FishScatteringCfg.h"

#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/XmlReader.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

using Json = nlohmann::json;

// The JSON object of an attribute; an empty attribute gives an empty one.
// Throws for a text that is no JSON object.
Json ObjectOf(const std::string& text) {
    if (text.empty()) return Json::object();
    // With exceptions switched off, a syntax error comes back as a discarded value, so bad syntax
    // and a non-object such as [1] end in the same message.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw std::runtime_error("not a JSON object: " + text);
    return j;
}

// A member of the Part's shape: absent gives the default, a member that is
// no number throws.
template <class T>
T NumberOf(const Json& j, const char* key, T def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    // The check accepts any JSON number, so a fraction read as an integer is cut: 2.7 gives 2.
    return it->get<T>();
}

// Three numbers separated by ",".
engine::Vector3 RotationOf(const std::string& text) {
    float v[3] = {0, 0, 0};
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        // The last part runs to the end of the text. For "0,90,0" the parts start at 0, 2 and 5;
        // "1,2" fails in the second round, where no comma is left.
        const size_t end = i < 2 ? text.find(',', at) : text.size();
        if (end == std::string::npos) throw std::runtime_error("not three numbers: " + text);
        const std::string part = text.substr(at, end - at);
        char* stop = nullptr;
        v[i] = std::strtof(part.c_str(), &stop);
        // The whole part must be consumed, so a fourth number is refused too: "1,2,3,4" leaves
        // "3,4" as the last part and parsing stops at its comma.
        if (part.empty() || stop == part.c_str() || *stop != '\0')
            throw std::runtime_error("not three numbers: " + text);
        at = end + 1;
    }
    return {v[0], v[1], v[2]};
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
        // Read before the other attributes because the log message below names the monster by this
        // id.
        item.monsterId = XmlCfgUtil::ReadInt(*reader, "monsterId", 0);
        // A bad attribute is logged with the kind and its name; the pattern
        // keeps the rest.
        auto attribute = [&](const char* name, const std::function<void()>& read) {
            try {
                read();
            } catch (const std::exception& e) {
                GameLogger::LogError("FishScatteringCfg: monster " + std::to_string(item.monsterId) +
                                     " attribute \"" + name + "\": " + e.what() +
                                     "; the pattern goes without it");
            }
        };
        attribute("pathType", [&] { item.PathType = XmlCfgUtil::ReadInt(*reader, "pathType", 0); });
        attribute("delay", [&] { item.delay = XmlCfgUtil::ReadFloat(*reader, "delay", 0); });
        attribute("speed", [&] { item.speed = XmlCfgUtil::ReadFloat(*reader, "speed", 0); });
        attribute("sizeFactor", [&] { item.sizeFactor = XmlCfgUtil::ReadFloat(*reader, "sizeFactor", 0); });
        attribute("circleNum", [&] { item.circleNum = XmlCfgUtil::ReadInt(*reader, "circleNum", 0); });
        attribute("total", [&] { item.total = XmlCfgUtil::ReadInt(*reader, "total", 0); });
        item.describe = XmlCfgUtil::ReadString(*reader, "describe", "");
        attribute("rotate", [&] {
            const std::string rotate = XmlCfgUtil::ReadString(*reader, "rotate", "");
            if (!rotate.empty()) item.Rotate = RotationOf(rotate);
        });
        attribute("king", [&] {
            Json king = ObjectOf(XmlCfgUtil::ReadString(*reader, "king", ""));
            const std::int32_t id = NumberOf<std::int32_t>(king, "kingid", 0);
            const float rate = NumberOf<float>(king, "rate", 0);
            // Assigned only after both reads succeed, so a bad rate also leaves the id at its
            // default.
            item.kingId = id;
            item.kingRate = rate;
        });
        attribute("circle", [&] {
            Json circle = ObjectOf(XmlCfgUtil::ReadString(*reader, "circle", ""));
            std::vector<FishScatteringCircle> rings;
            if (auto data = circle.find("data"); data != circle.end()) {
                if (!data->is_array()) throw std::runtime_error("\"data\" is not an array");
                for (const Json& c : *data) {
                    if (!c.is_object()) throw std::runtime_error("a ring is not an object");
                    rings.push_back(
                        {NumberOf<std::int32_t>(c, "id", 0), NumberOf<std::int32_t>(c, "num", 0)});
                }
            }
            // The rings are collected aside and stored in one go; one bad ring therefore drops the
            // whole list, not just itself.
            item.circles = std::move(rings);
        });
        // Rows that share a monster id add up in reading order, which makes the first one the item
        // GetItem returns.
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
    // Points into the stored list, so a later Initialize that adds a row for this monster can
    // invalidate it.
    return &it->second.front();
}

const std::vector<FishScatteringItem>* FishScatteringCfg::GetItems(std::int32_t monsterId) const {
    auto it = m_scatteringDataDic.find(monsterId);
    // An unknown id gives null without a log entry, unlike GetItem.
    return it == m_scatteringDataDic.end() ? nullptr : &it->second;
}

}  // namespace client
