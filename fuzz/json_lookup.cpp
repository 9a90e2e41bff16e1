// Feeds arbitrary text to the JSON lookups: parsing (single quotes
// included), members with defaults, key checks, vectors and lists; and checks
// that a vector written as text reads back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/config/CfgError.h"
#include "foundation/config/JsonPathHelper.h"

using client::JsonPathHelper;

namespace {

// Takes the first 12 bytes as three floats of 4 bytes each; shorter input is skipped.
void CheckVectorRoundTrip(const std::uint8_t* data, std::size_t size) {
    if (size < 12) return;
    float v[3];
    std::memcpy(v, data, sizeof(v));
    // JSON has no number form for NaN or infinity, so such vectors cannot be expected to read
    // back.
    for (float f : v)
        if (!std::isfinite(f)) return;
    auto back = JsonPathHelper::ParseVector3Json(JsonPathHelper::Vector3ToJson(v[0], v[1], v[2]));
    const float got[3] = {back.x, back.y, back.z};
    // The allowed error grows with the value: for 1000 it is about 0.001. Near zero the product
    // rounds to 0, and the 1e-44 term still leaves room for a few of the smallest float steps.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(got[i] - v[i]) > 1e-6f * std::fabs(v[i]) + 1e-44f) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckVectorRoundTrip(data, size);
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        JsonPathHelper::ToList<int>(text);
    } catch (const client::Error&) {
    }
    // Both lists share one try, so the string list is read only when the float list did not throw.
    try {
        JsonPathHelper::ToList<float>(text);
        JsonPathHelper::ToList<std::string>(text);
    } catch (const client::Error&) {
    }
    try {
        JsonPathHelper::ParseVector3Json(text);
    } catch (const client::Error&) {
    }
    JsonPathHelper::Json j;
    try {
        j = JsonPathHelper::Parse(text);
    } catch (const client::Error&) {
        return 0;
    }
    // Arrays, plain values and null end here, as the lookups below go by member name.
    if (!j.is_object()) return 0;
    static const std::vector<std::string> keys = {"x", "y", "z", "create", "MidAutumn"};
    std::string missing;
    JsonPathHelper::CheckKeys(j, keys, missing);
    for (const auto& k : keys) {
        // The type of the default picks the lookup: text here, then int and float. The numeric
        // ones have separate tries, so a value refused as int is still tried as float.
        JsonPathHelper::TryGetValue(j, k, "d");
        try {
            JsonPathHelper::TryGetValue(j, k, 0);
        } catch (const client::CfgValueError&) {
        }
        try {
            JsonPathHelper::TryGetValue(j, k, 0.0f);
        } catch (const client::CfgValueError&) {
        }
    }
    // Covers every member, not just those named in keys.
    for (auto it = j.begin(); it != j.end(); ++it) JsonPathHelper::TextForm(it.value());
    return 0;
}
