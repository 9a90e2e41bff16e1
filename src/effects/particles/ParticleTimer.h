#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"

namespace client {

// The life of a cached effect's object: from each enable it counts scaled
// time up to LimitTime, then reports the finish once and deactivates the
// object. Disabled any other way (its parent hidden, say), it reports and
// deactivates at that moment.
class ParticleTimer : public engine::Behaviour {
public:
    using OnFinished = std::function<void(std::int32_t id, ParticleTimer* timer)>;

    static void RegisterType();

    std::int32_t id() const { return id_; }
    void SetId(std::int32_t id) { id_ = id; }
    float LimitTime = 0.0f;
    // Called once per enable, then cleared.
    OnFinished onFinishedCallBack;

    bool finished() const { return finished_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Finish();
    void ReportFinish();
    std::int32_t id_ = 0;
    float elapsed_ = 0.0f;
    bool finished_ = false;
};

}  // namespace client
