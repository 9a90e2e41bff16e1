#pragma once

namespace client {

// The shader quality level, and the ids of the material properties that
// fish, weapon and effect code set every frame.
class ShaderCtrler {
public:
    static constexpr int MIN_SHADER_LOD = 251;
    static constexpr int MID_SHADER_LOD = 301;
    static constexpr int MAX_SHADER_LOD = 351;

    static int s_aniChangeId;   // "_AniChange"
    static int s_envColorId;    // "_envcolor"
    static int s_selfColorId;   // "_Color"
    static int s_weight_wave3;  // "_weight_wave3"
    static int s_op;            // "_op"
    static int s_change_alpha;  // "_change_alpha"
    static int s_tintColor;     // "_TintColor"

    // Looks the property ids up, then switches to the low shader level.
    static void Init();
    // Global shader detail 251, shadow camera off, stores "0" under ShaderLod.
    static void SetLowLod();
    // The engine's global shader detail limit last set here.
    static int globalMaximumLOD() { return s_globalMaximumLOD; }

private:
    static int s_globalMaximumLOD;
};

}  // namespace client
