#pragma once

#include <cstdint>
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
    // The row of the key, or null.
    const ShakeParms* GetParms(const std::string& key) const;
    const std::map<std::string, ShakeParms>& parmsById() const { return parmsById_; }
    // Asks for the shake of the key. The camera clip is not played yet: a
    // known key is only counted; an unknown one logs "ShakeCamera Shake id
    // not exist in shake_camera.bytes id = {0}".
    void Shake(const std::string& key);
    const std::string& lastShakeKey() const { return lastShakeKey_; }
    int shakeCount() const { return shakeCount_; }

protected:
    void OnDestroy() override;

private:
    std::map<std::string, ShakeParms> parmsById_;
    std::string lastShakeKey_;
    int shakeCount_ = 0;
};

}  // namespace client
