#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animation.h"

namespace client {

// One row of "shake_camera".
struct ShakeParms {
    std::string id;
    std::int32_t animtion_res_id = 0;
    float bg_param = 0;
    std::int32_t layer = 1;
    // The clip of animtion_res_id; none when it is 0 or less or did not load.
    std::optional<engine::AnimationState> mAniClipParm;
};

// Called once when a shake ends (its clip ran out, or Stop).
using OnShakeEnd = std::function<void()>;

// Camera shakes by key: an authored clip played once on the scene camera
// root, whose motion lives entirely in the clip. A new shake replaces the
// running one and its callback.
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

    void ShakeWithKey(const std::string& key, OnShakeEnd onEnd);
    void Shake(const std::string& key) { ShakeWithKey(key, nullptr); }
    void SetShakeAniSpeed(const std::string& key, float speed);
    // Stops the clip and puts the root back at once; the end is reported the
    // next frame.
    void Stop();

    engine::Animation* mAnimation() const { return animation_.Get(); }
    bool isShaking() const { return isShaking_; }
    const ShakeParms* curParms() const { return curParms_ ? &*curParms_ : nullptr; }
    // Started shakes of known keys, and the last such key.
    const std::string& lastShakeKey() const { return lastShakeKey_; }
    int shakeCount() const { return shakeCount_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::map<std::string, ShakeParms> parmsById_;
    engine::Ref<engine::Animation> animation_;
    engine::Ref<engine::SceneObject> shakeRoot_;
    std::string curClipName_;
    bool isShaking_ = false;
    std::optional<ShakeParms> curParms_;
    OnShakeEnd endCallback_;
    std::string lastShakeKey_;
    int shakeCount_ = 0;
};

}  // namespace client
