/*
 * Shows random tips from one table that all loading screens share. Awake makes sure the table is
 * loaded, Start takes the row count and checks the ids, and Update counts down and draws the next
 * tip. Cfg loads the table on demand, while Update only looks at what is cached.
 */
#include "ui/LoadingTips.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "foundation/log/GameLogger.h"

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
        for (auto& [key, row] : cfg->GetAllItems()) out.push_back(row->text);
    return out;
}

void LoadingTips::DropCache() {
    Cache().reset();
}

bool LoadingTips::cached() {
    return Cache() != nullptr;
}

void LoadingTips::Awake() {
    Cfg();
}

void LoadingTips::Start() {
    auto* cfg = Cfg();
    count_ = cfg ? static_cast<std::int32_t>(cfg->GetAllItems().size()) : 0;
    // Zero lets the first Update draw a tip at once.
    timeLeft_ = 0;
    // Tips are drawn by id from 1 to the row count: a row keyed outside that
    // range is never shown.
    if (cfg)
        for (auto& [key, row] : cfg->GetAllItems())
            if (row->id < 1 || row->id > count_)
                GameLogger::LogError("LoadingTips.Start: tip id " + key + " outside 1.." + std::to_string(count_));
}

void LoadingTips::Update() {
    timeLeft_ -= engine::Time::deltaTime();
    if (timeLeft_ > 0 || count_ <= 0) return;
    // Read without loading: after DropCache a running screen keeps its current text until
    // something calls Cfg again.
    auto* cfg = Cache().get();
    if (!cfg) return;
    // The + 1 makes the last id reachable: with 3 rows the call is Range(1, 4), which draws 1, 2
    // or 3.
    const std::int32_t id = engine::Random::Range(1, count_ + 1);
    const LoadingTipsCfgItem* row = cfg->GetItem(std::to_string(id));
    engine::UILabel* label = tipsLbl.Get();
    if (!row || !label) return;  // tried again next frame
    label->text = row->text;
    timeLeft_ = row->time;
}

void LoadingTips::RegisterType() {
    engine::ComponentRegistry::Register<LoadingTips>(
        "LoadingTips", [](engine::FieldList<LoadingTips>& f) { f.Field("tipsLbl", &LoadingTips::tipsLbl); });
}

}  // namespace client
