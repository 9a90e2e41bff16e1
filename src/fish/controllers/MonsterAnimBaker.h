#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/Animation.h"

namespace client {

// A fish's baked-mesh animator. Baking a skinned pose into a mesh is not
// done by this client yet: an animator plays nothing, its clips last 0 s
// and it has no template. A fish has one only when the scripts set its
// unit's monsterAnimBaker.
class MonsterAnimBaker : public engine::Object {
public:
    std::string ToString() const override { return "MonsterAnimBaker"; }
    // Logs the clip asked for; the clip's duration, 0.
    virtual float CrossFade(const std::string& clip, engine::WrapMode wrap);
    // The per-frame step: nothing to bake.
    virtual void Step() {}
    // The animation of the template the fish plays through; none.
    engine::Animation* templateAnimation() const { return nullptr; }
};

}  // namespace client
