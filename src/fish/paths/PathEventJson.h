#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/CfgEnum.h"

namespace client {

enum class PathEventDescKind : std::int32_t { None = 0, PlayAni = 1, ChangeSpeed = 2, Cnt = 3 };
CFG_ENUM(PathEventDescKind, None, PlayAni, ChangeSpeed, Cnt)

enum class PathEventParamKind : std::int32_t {
    None = 0,
    Speed = 1,
    SpeedFactor = 2,
    AniName = 3,
    SoundName = 4,
    Cnt = 5
};
CFG_ENUM(PathEventParamKind, None, Speed, SpeedFactor, AniName, SoundName, Cnt)

enum class PathEventValueType : std::int32_t {
    None = 0,
    Int = 1,
    Float = 2,
    Long = 3,
    String = 4,
    Bool = 5,
    Cnt = 6
};
CFG_ENUM(PathEventValueType, None, Int, Float, Long, String, Bool, Cnt)

struct PathEventParam {
    PathEventParamKind kind = PathEventParamKind::None;
    PathEventValueType valueType = PathEventValueType::String;
    std::string value;
};

struct PathEventDesc {
    PathEventDescKind kind = PathEventDescKind::None;
    std::vector<PathEventParam> params;

    std::string KindName() const;
    // The "Params" object alone, as text.
    std::string ParamsToJson() const;
};

// A second, self-describing JSON form of event descriptions:
//   [{"EventName": "ChangeSpeed", "Params": {"Speed__Float": "2"}}]
// No path file carries it; tools and scripts may.
class PathEventJson {
public:
    // None, with the reason in *error, for a text that is not JSON or whose
    // parameters are malformed. An empty text gives an empty list; elements
    // without "EventName" are skipped.
    static std::optional<std::vector<PathEventDesc>> ReadDescList(std::string_view text,
                                                                  std::string* error = nullptr);
    static std::string WriteDescList(const std::vector<PathEventDesc>& list);
    // The parameters of a "Params" object, in its order; each key is a
    // parameter kind and a value type joined by "__". A key without "__" is
    // a format error: none, with the reason in *error.
    static std::optional<std::vector<PathEventParam>> ReadParams(std::string_view text,
                                                                 std::string* error = nullptr);
};

}  // namespace client
