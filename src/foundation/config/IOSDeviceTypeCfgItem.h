#pragma once

#include <cstdint>
#include <string>

#include "foundation/config/ConfigItem.h"

namespace client {

// One row of the device-class table: a device type and its shader level.
class IOSDeviceTypeCfgItem : public ConfigItem {
public:
    std::string device_type;
    std::int32_t level = 0;

    CFG_ITEM_FIELDS(IOSDeviceTypeCfgItem, device_type, level)

    std::string GetKey() const override { return device_type; }
};

}  // namespace client
