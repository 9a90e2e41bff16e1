#pragma once

namespace client {

// The shader quality level.
class ShaderCtrler {
public:
    static constexpr int MIN_SHADER_LOD = 251;
    static constexpr int MID_SHADER_LOD = 301;
    static constexpr int MAX_SHADER_LOD = 351;

    // Switches to the low shader level.
    static void Init();
    // Global shader detail 251, shadow camera off, stores "0" under ShaderLod.
    static void SetLowLod();
    // The engine's global shader detail limit last set here.
    static int globalMaximumLOD() { return s_globalMaximumLOD; }

private:
    static int s_globalMaximumLOD;
};

}  // namespace client
