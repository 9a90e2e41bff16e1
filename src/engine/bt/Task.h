#pragma once

#include <memory>

namespace engine {

class BehaviorTree;
class SceneObject;

// What a task's update reports; the numbers are those tree assets and
// scripts use.
enum class TaskStatus : int { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

// One node of a behaviour tree. A tree component runs its own copy of its
// tree's tasks (Clone); each copy is woken once (OnAwake) before it first
// runs. A run of a task is OnStart, then OnUpdate once a tick until it
// reports other than Running, then OnEnd. OnReset returns the task to its
// initial values when its tree starts over after completing;
// OnBehaviorComplete tells it that its tree has ended for good (completed
// without restarting, or stopped).
class Task {
public:
    virtual ~Task() = default;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    virtual void OnReset() {}
    virtual void OnBehaviorComplete() {}

    // A copy for another tree component (children included, for tasks that have them).
    virtual std::unique_ptr<Task> Clone() const = 0;

    // The task's children (composites and decorators have them).
    virtual size_t ChildCount() const { return 0; }
    virtual Task* Child(size_t) const { return nullptr; }

    // The tree component running this copy, and its object; null for a
    // task that belongs to no component (a tree asset's own tasks).
    BehaviorTree* Owner() const { return owner_; }
    SceneObject* gameObject() const;

protected:
    Task() = default;
    Task(const Task&) = default;
    Task& operator=(const Task&) = default;

private:
    friend class BehaviorTree;
    // Gives the task and all below it to a tree component.
    void Adopt(BehaviorTree* owner) {
        owner_ = owner;
        for (size_t i = 0; i < ChildCount(); ++i)
            if (Task* c = Child(i)) c->Adopt(owner);
    }
    BehaviorTree* owner_ = nullptr;
};

// Clone through the copy constructor, for tasks without children.
template <class Derived>
class TaskOf : public Task {
public:
    std::unique_ptr<Task> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
