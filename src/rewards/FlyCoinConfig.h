#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace client {

// One row of "flyCoinConfig", keyed by the fly-coin type's name.
class FlyCoinCfgItem : public ConfigItem {
public:
    std::string flyCoinType;
    float popupAngle = 0;
    float popupScaleTime = 0;
    std::int32_t popupType = 0;
    float delayPath = 0;
    float flySpeed = 0;
    float flyEndScaleFac = 0;

    CFG_ITEM_FIELDS(FlyCoinCfgItem, flyCoinType, popupAngle, popupScaleTime, popupType, delayPath, flySpeed,
                    flyEndScaleFac)

    std::string GetKey() const override { return flyCoinType; }
};

// The coin-flight table "flyCoinConfig".
class FlyCoinConfig {
public:
    static constexpr const char* kTableName = "flyCoinConfig";

    static FlyCoinConfig& instance();

    // Reads the table from the essential configuration bundle.
    void LoadTable();
    ConfigFile<FlyCoinCfgItem>* table() const { return m_cfgFile.get(); }

private:
    std::unique_ptr<ConfigFile<FlyCoinCfgItem>> m_cfgFile;
};

}  // namespace client
