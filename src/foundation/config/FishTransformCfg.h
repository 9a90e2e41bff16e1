#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/XmlDocument.h"

namespace client {

struct FishTransformPair {
    std::int32_t id = 0;
    std::int32_t transformid = 0;
};

// The fish ids that have a transformed form.
class FishTransformCfg {
public:
    static FishTransformCfg& instance();

    // Appends one pair per `item` element directly under the document's
    // `root` element; "id" and "transformid" are required int32 values. A bad
    // row is logged and ends the load; the pairs before it stay. False then.
    bool LoadFromDoc(const engine::XmlDocument& doc);
    bool HasTransform(std::int32_t id) const;

    std::vector<FishTransformPair> m_pairs;
};

}  // namespace client
