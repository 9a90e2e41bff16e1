#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animation.h"

namespace client {

// Lets one fish model be a group of several fish: each member plays the
// group's clips on its own animation. Template type "MultiFishComp":
//   { "type": "MultiFishComp", "fishs": [ "Fish1", "Fish2" ] }
class MultiFishComp : public engine::Behaviour {
public:
    // The member nodes, set with the model.
    std::vector<engine::Ref<engine::SceneObject>> fishs;

    // Cross-fades every member that has an animation.
    void CrossFade(const std::string& clip, float fadeTime);
    // The first member's state of that name; none without members, without
    // an animation on the first member or without the clip.
    engine::AnimationState* GetState(const std::string& clip) const;
    // Turns every present member by the Euler angles (degrees).
    void Rotate(const engine::Vector3& euler);
    const std::vector<engine::Ref<engine::Animation>>& animations() const { return animations_; }

    static void RegisterType();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<engine::Ref<engine::Animation>> animations_;
};

}  // namespace client
