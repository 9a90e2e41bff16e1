#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/bt/Task.h"

namespace engine {

// A task with children: composites (any number) and decorators (one). It
// runs its children itself, each at most once per tick, so no tree can spin
// within a frame; a child that finishes lets the next one run in the same
// tick. Waking, resetting and the tree's end reach every child; ending the
// parent ends the children it left running.
class ParentTask : public Task {
public:
    std::vector<std::unique_ptr<Task>> children;

    size_t ChildCount() const override { return children.size(); }
    Task* Child(size_t i) const override { return i < children.size() ? children[i].get() : nullptr; }
    // How many children the task takes; -1: any number.
    virtual int MinChildren() const { return 0; }
    virtual int MaxChildren() const { return -1; }

    void OnAwake() override;
    void OnEnd() override { EndRunningChildren(); }
    void OnReset() override;
    void OnBehaviorComplete() override;

protected:
    ParentTask() = default;
    // A deep copy: each child cloned.
    ParentTask(const ParentTask& other);

    // One tick of child i: its OnStart first when it is not running, then
    // OnUpdate, and OnEnd when it reports other than Running.
    TaskStatus RunChild(size_t i);
    // Runs the children from `index` on, in order, until one reports
    // `stopOn` (returned) or is still running (Running); `otherwise` once all
    // have run. The index is kept for the next tick.
    TaskStatus RunInOrder(size_t& index, TaskStatus stopOn, TaskStatus otherwise);
    // Ends the children still running, in order.
    void EndRunningChildren();
    // The owner's run generation, to pass to TreeGone after running a child.
    unsigned Generation() const;
    // True when the tree ended or was replaced since `generation` was read:
    // nothing of this task may be used further in this tick.
    bool TreeGone(unsigned generation) const;

private:
    void SizeRunning() const;
    mutable std::vector<char> running_;
};

// Clone through the copy constructor (the children deep-copied).
template <class Derived>
class ParentTaskOf : public ParentTask {
public:
    std::unique_ptr<Task> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
