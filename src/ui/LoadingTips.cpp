#include "ui/LoadingTips.h"

namespace client {

std::unique_ptr<ConfigFile<LoadingTipsCfgItem>>& LoadingTips::Cache() {
    static std::unique_ptr<ConfigFile<LoadingTipsCfgItem>> cache;
    return cache;
}

ConfigFile<LoadingTipsCfgItem>* LoadingTips::Cfg() {
    auto& cache = Cache();
    if (!cache) cache = std::make_unique<ConfigFile<LoadingTipsCfgItem>>(kTableName, true);
    return cache.get();
}

std::vector<std::string> LoadingTips::Tips() {
    std::vector<std::string> out;
    if (auto* cfg = Cfg())
        for (auto& [key, row] : cfg->GetAllItems()) out.push_back(row->tips);
    return out;
}

void LoadingTips::DropCache() {
    Cache().reset();
}

bool LoadingTips::cached() {
    return Cache() != nullptr;
}

}  // namespace client
