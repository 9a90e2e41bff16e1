#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace engine {
class UILabel;
}

namespace client {

// One tip of the loading screens, keyed by its id; shown for `time` seconds.
class LoadingTipsCfgItem : public ConfigItem {
public:
    std::int32_t id = 0;
    std::string text;
    float time = 0;

    CFG_ITEM_FIELDS(LoadingTipsCfgItem, id, text, time)

    std::string GetKey() const override { return std::to_string(id); }
};

// The rotating tips of a loading screen: a random tip of the table
// "loadingTipsCfg" (ids 1 to n) shows on tipsLbl for its time, then the
// next. The table is read once and kept for every loading screen; dropping
// it (the localisation does so once its translation tables are in) makes
// the next screen read it again, translated. Template type name
// "LoadingTips" (field "tipsLbl").
class LoadingTips : public engine::Behaviour {
public:
    static constexpr const char* kTableName = "loadingTipsCfg";

    static void RegisterType();

    engine::Ref<engine::UILabel> tipsLbl;

    // The table, read on the first call after a drop; none when it cannot be
    // read (logged by the reader).
    static ConfigFile<LoadingTipsCfgItem>* Cfg();
    // The tip texts in table order.
    static std::vector<std::string> Tips();
    static void DropCache();
    static void Clear() { DropCache(); }
    static bool cached();

    float timeLeft() const { return timeLeft_; }
    std::int32_t tipCount() const { return count_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static std::unique_ptr<ConfigFile<LoadingTipsCfgItem>>& Cache();

    float timeLeft_ = 0;
    std::int32_t count_ = 0;
};

}  // namespace client
