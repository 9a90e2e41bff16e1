#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace client {

// One tip of the loading screens, keyed by its id.
class LoadingTipsCfgItem : public ConfigItem {
public:
    std::int32_t id = 0;
    std::string tips;

    CFG_ITEM_FIELDS(LoadingTipsCfgItem, id, tips)

    std::string GetKey() const override { return std::to_string(id); }
};

// The loading screens' tips, the table "loadingTipsCfg" of the essential
// configuration bundle, read once and kept. Dropping the kept table (the
// localisation does so once its translation tables are in) makes the next
// read take the table again, translated.
class LoadingTips {
public:
    static constexpr const char* kTableName = "loadingTipsCfg";

    // The table, read on the first call after a drop; none when it cannot be
    // read (logged by the reader).
    static ConfigFile<LoadingTipsCfgItem>* Cfg();
    // The tip texts in table order.
    static std::vector<std::string> Tips();
    static void DropCache();
    static bool cached();

private:
    static std::unique_ptr<ConfigFile<LoadingTipsCfgItem>>& Cache();
};

}  // namespace client
