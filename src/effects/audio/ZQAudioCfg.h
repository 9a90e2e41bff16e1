#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace client::ZQSystem {

// One row of "audioConfig": a clip by the name callers use, with its
// extension ("bgm_hall.ogg"), and the resource id it loads from.
class ZQAudioCfgItem : public ConfigItem {
public:
    std::int32_t id = 0;
    std::string name;
    float volume = 1.0f;  // read, not used in playback
    // Music channel 0..3, or -1 (also when absent) for any free one.
    std::int32_t channel = -1;

    CFG_ITEM_FIELDS(ZQAudioCfgItem, id, name, volume, channel)

    std::string GetKey() const override { return name; }
    bool Parse(pugi::xml_node row) override {
        parsedWhole = ConfigItem::Parse(row);
        return parsedWhole;
    }
    // False when a column did not parse.
    bool parsedWhole = true;
};

// The audio table, "audioConfig" of the configuration bundle. Rows without
// a name or with a malformed column are logged and left out; of repeated
// names the first is kept (the table loader logs the repeat).
class ZQAudioCfg {
public:
    static ZQAudioCfg& instance();

    void Load();
    // The row of that name, or none.
    const ZQAudioCfgItem* GetItem(const std::string& name) const;

    std::unique_ptr<ConfigFile<ZQAudioCfgItem>> audioCfg;
};

}  // namespace client::ZQSystem
