/*
 * Reads pairs of fish id and transform id into one shared list, which the lookup then scans from
 * the front for a matching id. Neither method empties the list, so loading a second document adds
 * to the first.
 */
#include "foundation/config/FishTransformCfg.h"

#include "foundation/config/CfgError.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

// Tests presence first, since the 0 passed as default could not be told from a written 0.
std::int32_t RequiredInt(pugi::xml_node node, const char* name) {
    if (!node.attribute(name))
        throw CfgValueError(CfgValueError::Reason::Malformed, "attribute is missing", name);
    return XmlCfgUtil::GetInt(node, name, 0);
}

}  // namespace

FishTransformCfg& FishTransformCfg::instance() {
    static FishTransformCfg cfg;
    return cfg;
}

bool FishTransformCfg::LoadFromDoc(const engine::XmlDocument& doc) {
    int row = 0;
    try {
        for (auto item : doc.Doc().child("root").children("item")) {
            ++row;
            FishTransformPair pair;
            pair.id = RequiredInt(item, "id");
            pair.transformid = RequiredInt(item, "transformid");
            // Reached once both attributes are read, so a half-filled pair stays out.
            m_pairs.push_back(pair);
        }
    } catch (const std::exception& e) {
        GameLogger::LogError(XmlCfgUtil::RowErrorText("fish transform", row, e.what()));
        return false;
    }
    return true;
}

bool FishTransformCfg::HasTransform(std::int32_t id) const {
    for (const auto& p : m_pairs)
        if (p.id == id) return true;
    return false;
}

}  // namespace client
