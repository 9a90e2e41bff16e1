#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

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
    // 351 with the shadow camera on, stores "2"; 301 with it off, stores "1".
    static void SetHighLod();
    static void SetMidLod();
    static void InitShaderLod() { SetLowLod(); }
    // The engine's global shader detail, nothing else: neither stored nor
    // the shadow camera switched.
    static void setShaderLod(int level);
    // 0 up to 1024 MB of system memory, 1 up to 2048 MB, else 2.
    static int GetMemoryTier();
    // The engine's global shader detail limit last set here.
    static int globalMaximumLOD() { return s_globalMaximumLOD; }

private:
    static void SetLevel(int level, bool shadowCamOn, const char* stored);
    static int s_globalMaximumLOD;
};

// A device type and its quality level, a row of the device quality table.
struct IOSDeviceTypeCfgItem {
    std::string device_type;
    int level = 0;
};

// A named list of shader properties, "a:b:c" split at every ':'.
struct ShaderPropConfigItem {
    std::string name;
    std::string property;
    std::vector<std::string> props;
    // Fills props from property.
    void OnParsed();
};

// Device types to quality levels. No table is loaded by the client.
class DeviceQualityCfg {
public:
    static DeviceQualityCfg& instance();
    // Drops the table.
    void Init() { table_.reset(); }
    void SetTable(std::map<std::string, IOSDeviceTypeCfgItem> table) { table_ = std::move(table); }
    // The row's level; the highest level, 2, for a type without a row or without a table.
    int GetDeviceLevel(const std::string& deviceType) const;

private:
    std::optional<std::map<std::string, IOSDeviceTypeCfgItem>> table_;
};

}  // namespace client
