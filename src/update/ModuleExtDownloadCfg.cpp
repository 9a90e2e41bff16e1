#include "update/ModuleExtDownloadCfg.h"

namespace client {

ModuleExtDownloadCfg& ModuleExtDownloadCfg::instance() {
    static ModuleExtDownloadCfg s;
    return s;
}

void ModuleExtDownloadCfg::Init() {
    table_ = std::make_unique<Table>(kTableName, true);
}

const ModuleDownloadCfgItem* ModuleExtDownloadCfg::Get(std::int32_t id) const {
    return table_ ? table_->GetItem(std::to_string(id)) : nullptr;
}

}  // namespace client
