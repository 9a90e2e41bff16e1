/*
 * Looks up a task's scene object through its owning tree component.
 */
#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"

namespace engine {

SceneObject* Task::gameObject() const {
    return owner_ ? owner_->sceneObject() : nullptr;
}

}  // namespace engine
