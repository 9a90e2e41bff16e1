#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace client {

// One extension module of the table "ModuleExtDownloadCfg"; keyed by its id.
class ModuleDownloadCfgItem : public ConfigItem {
public:
    std::int32_t id = 0;
    std::string name;
    std::string desc;
    std::string path;
    CFG_ITEM_FIELDS(ModuleDownloadCfgItem, id, name, desc, path)
    std::string GetKey() const override { return std::to_string(id); }
};

// The module table of the essential configuration.
class ModuleExtDownloadCfg {
public:
    using Table = ConfigFile<ModuleDownloadCfgItem>;
    static constexpr const char* kTableName = "ModuleExtDownloadCfg";

    static ModuleExtDownloadCfg& instance();
    void Init();
    // The rows by key; empty before Init.
    const Table::ItemMap* GetAll() const { return table_ ? &table_->GetAllItems() : nullptr; }
    // The row of the id, or none.
    const ModuleDownloadCfgItem* Get(std::int32_t id) const;

private:
    std::unique_ptr<Table> table_;
};

}  // namespace client
