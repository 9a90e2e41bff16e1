#pragma once

#include <memory>
#include <string>

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"

namespace engine {

// A tree that components load by name: its root task and the variables a
// copy starts with. It is never run itself; each tree component that is
// given it runs a copy of its own. A tree without a root task never runs.
class ExternalTree {
public:
    explicit ExternalTree(std::string name, std::unique_ptr<Task> root = nullptr)
        : name_(std::move(name)), root_(std::move(root)) {}

    const std::string& name() const { return name_; }
    const Task* root() const { return root_.get(); }
    void SetRoot(std::unique_ptr<Task> root) { root_ = std::move(root); }
    SharedVariables& variables() { return variables_; }
    const SharedVariables& variables() const { return variables_; }

private:
    std::string name_;
    std::unique_ptr<Task> root_;
    SharedVariables variables_;
};

}  // namespace engine
