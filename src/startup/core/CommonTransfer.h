#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace client {

// Small native services offered to the scripts as the global class
// "CommonTransfer".
class CommonTransfer {
public:
    // Whether bit (bit mod 64) of the value is set.
    static bool CheckBitSiteValue(std::int64_t value, std::int32_t bit);
    // The value with bit (bit mod 32) set (on) or cleared (off); the other
    // bits stay.
    static std::int32_t UpdateBitSiteValue(std::int32_t value, std::int32_t bit, bool on);
    // The object-template id of the monster's row; 0 (logged) without a row.
    static std::int32_t GetArcadeMonsterTemplateId(std::int32_t monsterId);
    static void ShowAddScore(const engine::Vector3& worldPos, std::int32_t score, bool isSelf,
                             std::int32_t number);
    // Whether the UI root ("UI Root (2D)", else "UI Root") has the child
    // "Test IPhoneXCamera(Clone)".
    static bool IsEnableTestIPhoneX();
    // Opens the game's social page (setting "script.fansGroupUrl") through the
    // platform SDK's link opener.
    static void OpenFansGroupWeb();
};

}  // namespace client
