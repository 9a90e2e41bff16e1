#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace client {

// One row of "shake_camera".
struct ShakeParms {
    std::string id;
    std::int32_t animtion_res_id = 0;
    float bg_param = 0;
    std::int32_t layer = 1;
};

// Camera shakes by key, played on the scene camera root.
class ShakeCamera : public engine::Behaviour {
public:
    static constexpr const char* kTable = "shake_camera";

    // The component of the scene camera root (added when missing). Without
    // a camera root it lives on an object "ShakeCamera" of its own; never null.
    static ShakeCamera* instance();

    // Clears and refills the shake table, one entry per `item` keyed by its id.
    void InitCfg();
    // Starts the shake of the key; onEnd (may be empty) is called when it
    // ends. An unknown key is logged and nothing starts; a row without a
    // clip plays nothing.
    void ShakeWithKey(const std::string& key, std::function<void()> onEnd);
    void Shake(const std::string& key) { ShakeWithKey(key, nullptr); }
    // The row of the shake last started, or null.
    const ShakeParms* curParms() const { return curParms_ ? &*curParms_ : nullptr; }

    // The row of the key, or null.
    const ShakeParms* GetParms(const std::string& key) const;
    const std::map<std::string, ShakeParms>& parmsById() const { return parmsById_; }

protected:
    void OnDestroy() override;

private:
    std::map<std::string, ShakeParms> parmsById_;
    std::optional<ShakeParms> curParms_;
};

}  // namespace client
