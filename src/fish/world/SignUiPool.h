#pragma once

#include <deque>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace client {

// The target marks over fish: idle marks wait in a queue, new ones are made
// from template kTemplate under "SignUiRoot" on the game panel, and each
// follows its fish on screen.
class SignUiPool {
public:
    static constexpr int kTemplate = 995;

    // An idle or new mark following the node, active; none when the
    // template cannot be made.
    engine::SceneObject* Take(engine::Transform* target);
    void Put(engine::SceneObject* mark);
    // Empties the queue and destroys every mark.
    void Clear();

    // "SignUiRoot", made on first need under the game panel.
    engine::SceneObject* root();
    size_t idle() const { return idle_.size(); }

private:
    engine::Ref<engine::SceneObject> root_;
    std::deque<engine::Ref<engine::SceneObject>> idle_;
};

}  // namespace client
