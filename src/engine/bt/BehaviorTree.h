#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bt/ExternalTree.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/bt/TreeEventHandler.h"
#include "engine/core/Behaviour.h"

namespace engine {

// The component that runs a behaviour tree on its object: its own copy of
// an external tree, its variables, and the tree events that tasks and the
// code around them exchange. Started trees are ticked once a frame by the
// BehaviorManager (made when the first tree starts). Main thread only.
//
// A run: EnableBehavior wakes the copy's tasks once and starts ticking; a
// tick runs the root task (OnStart on its first tick, OnUpdate, and OnEnd
// once it reports Success or Failure). A completed tree starts over on the
// next tick when restartWhenComplete is set (its tasks get OnReset first),
// else it ends for good (OnBehaviorComplete). DisableBehavior, disabling
// the component or deactivating its object end it for good too.
class BehaviorTree : public Behaviour {
public:
    BehaviorTree() = default;
    // A copy (Instantiate) takes the flags, the variables and a fresh copy of
    // the tree, not the event handlers nor the run.
    BehaviorTree(const BehaviorTree& other);
    ~BehaviorTree() override;

    // Starts the tree whenever the component becomes enabled on an active object.
    bool startWhenEnabled = true;
    bool restartWhenComplete = false;

    // Ends a running tree, then takes a fresh copy of `tree` (none: no
    // tree). The tree's variables are set over the component's own.
    void SetExternalTree(std::shared_ptr<const ExternalTree> tree);
    const std::shared_ptr<const ExternalTree>& externalTree() const { return tree_; }
    // The copy's root task, or null.
    Task* root() const { return root_.get(); }

    // Starts ticking the tree; nothing without a tree, for a rootless
    // tree, or while the component is disabled or its object inactive.
    void EnableBehavior();
    // Ends a running tree for good.
    void DisableBehavior();
    bool isRunning() const { return running_; }
    // The status of the root's last update (Inactive before the first).
    TaskStatus status() const { return status_; }

    // One tick (the manager's; tests may call it).
    void Tick();
    // Changes whenever the run ends or the tree is replaced, so that a task
    // calling out (to scripts, to the fish) can tell its tree went away.
    unsigned generation() const { return generation_; }

    SharedVariables& variables() { return variables_; }
    const SharedVariables& variables() const { return variables_; }
    SharedVariable* GetVariable(std::string_view name) const { return variables_.Find(name); }
    template <class T>
    void SetVariableValue(std::string_view name, T value) {
        variables_.SetValue<T>(name, std::move(value));
    }

    // Tree events. A handler registered again (the same owner, tag and
    // arity) replaces the earlier one. Sending calls, in registration
    // order, the handlers of the name that take as many values; handlers
    // added or removed meanwhile count from the next send. A handler that
    // throws is logged and the others still run.
    void RegisterEvent(const std::string& name, TreeEventHandler handler);
    void UnregisterEvent(const std::string& name, const TreeEventHandler& handler);
    void SendEvent(const std::string& name);
    void SendEvent(const std::string& name, const Value& a);
    void SendEvent(const std::string& name, const Value& a, const Value& b);
    void SendEvent(const std::string& name, const Value& a, const Value& b, const Value& c);
    size_t EventHandlerCount(const std::string& name) const;

    static void RegisterType();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Send(const std::string& name, const Value* values, int count);
    void EndForGood();
    void RunTick();
    void ForEachTask(void (Task::*fn)());

    std::shared_ptr<const ExternalTree> tree_;
    std::unique_ptr<Task> root_;
    // Roots replaced while a tick was running, destroyed once it is over.
    std::vector<std::unique_ptr<Task>> retired_;
    bool ticking_ = false;
    unsigned generation_ = 0;
    SharedVariables variables_;
    using HandlerPtr = std::shared_ptr<const TreeEventHandler>;
    std::map<std::string, std::vector<HandlerPtr>, std::less<>> events_;
    // One list per nesting of sends (a handler may send), kept between
    // sends so that a send allocates nothing once the lists have grown.
    std::vector<std::vector<HandlerPtr>> sendScratch_;
    size_t sendDepth_ = 0;
    bool awoken_ = false;
    bool running_ = false;
    bool rootStarted_ = false;
    TaskStatus status_ = TaskStatus::Inactive;
};

}  // namespace engine
