#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "fish/controllers/AnimMeshBaker.h"

namespace client {

// The baked models, one per template id, parked far outside the view under
// "MeshBakerRoot"; they live for the whole run. Main thread only.
class AnimMeshBakerMgr {
public:
    static AnimMeshBakerMgr& instance();

    // Frames per second of the clips' frame counts; 30.
    static void SetFrameRate(std::int32_t rate) { s_frameRate = rate; }
    static std::int32_t frameRate() { return s_frameRate; }

    // The scene object "MeshBakerRoot", found or made.
    engine::SceneObject* GetRoot();
    // A new template, parked; null when the id has one already (logged) or
    // when it cannot be built (logged once: the failure is kept, so the
    // model is not instantiated again).
    AnimMeshBaker* AddMeshBaker(std::int32_t templateId);
    // The stored template, else a new one; null (logged) when none can be built.
    AnimMeshBaker* GetMeshBaker(std::int32_t templateId);

    // Where a template's holder is parked.
    static constexpr float kParkX = 100000, kParkY = 100000, kParkZ = 10000;

    // Drops every template and failure (tests).
    void ResetForTests();

private:
    AnimMeshBakerMgr() = default;
    static std::int32_t s_frameRate;
    engine::Ref<engine::SceneObject> root_;
    std::map<std::int32_t, std::unique_ptr<AnimMeshBaker>> templates_;
    std::set<std::int32_t> failed_;
};

}  // namespace client
