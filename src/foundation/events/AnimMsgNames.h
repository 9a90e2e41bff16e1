/*
 * Gathers message texts as compile-time string constants, usable one at a time or by looping over
 * a single array that holds them all.
 */
#pragma once

#include <array>
#include <string_view>

namespace client {

// The message texts that animation clips send through AniMsgStr.
struct AnimMsgNames {
    static constexpr std::string_view startmove = "startmove";
    static constexpr std::string_view endAni = "endAni";
    static constexpr std::string_view factorMark = "factorMark";
    static constexpr std::string_view Drop = "Drop";
    static constexpr std::string_view Cannon = "Cannon";
    static constexpr std::string_view WeakPoint = "WeakPoint";
    static constexpr std::string_view DirectAttack = "DirectAttack";
    static constexpr std::string_view BossWeapon = "BossWeapon";
    static constexpr std::string_view StandAndAttack = "StandAndAttack";
    static constexpr std::string_view Train_Drop_Coin = "Train_Drop_Coin";

    // The size is written out, so a new name needs a larger count as well as an entry; a count of
    // 11 with ten entries would compile and end in an empty text.
    static constexpr std::array<std::string_view, 10> All = {
        startmove, endAni,       factorMark, Drop,           Cannon,
        WeakPoint, DirectAttack, BossWeapon, StandAndAttack, Train_Drop_Coin};
};

}  // namespace client
