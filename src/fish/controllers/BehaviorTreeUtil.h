#pragma once

#include <optional>
#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"

namespace client {

// Reading a tree's shared variables with a logged reason when there is nothing.
class BehaviorTreeUtil {
public:
    // The value of the tree's variable `name` as a T; nothing after the
    // error "GetVariableValue Error, null == bt" (no tree), "... null == vb,
    // name: " (no such variable of that type) or "... null == v, name: " (no value).
    template <class T>
    static std::optional<T> GetVariableValue(const engine::BehaviorTree* tree, const std::string& name) {
        if (!tree) {
            GameLogger::LogError("GetVariableValue Error, null == bt");
            return std::nullopt;
        }
        auto* variable = tree->variables().FindAs<T>(name);
        if (!variable) {
            GameLogger::LogError("GetVariableValue Error, null == vb, name: " + name);
            return std::nullopt;
        }
        const T* value = variable->Get();
        if (!value) {
            GameLogger::LogError("GetVariableValue Error, null == v, name: " + name);
            return std::nullopt;
        }
        return *value;
    }

    // The scene object of a node, component or object held by a variable.
    static engine::SceneObject* SceneObjectOf(engine::Object* o) {
        if (auto* go = dynamic_cast<engine::SceneObject*>(o)) return go;
        if (auto* c = dynamic_cast<engine::Component*>(o)) return c->sceneObject();
        return nullptr;
    }
};

}  // namespace client
