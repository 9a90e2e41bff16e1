/*
 * Runs a private copy of a task tree and passes named events to registered handlers.
 * EnableBehavior registers the tree with the manager, whose Tick calls lead through RunTick to the
 * root task. Task callbacks may stop or replace the tree they run in, so the flags are changed
 * before calling out and checked again afterwards. The generation counter tells parent tasks still
 * on the call stack that their run is over.
 */
#include "engine/bt/BehaviorTree.h"

#include <exception>

#include "engine/assets/ComponentFields.h"
#include "engine/bt/BehaviorManager.h"
#include "engine/core/Console.h"

namespace engine {

BehaviorTree::BehaviorTree(const BehaviorTree& other)
    : Behaviour(other),
      startWhenEnabled(other.startWhenEnabled),
      restartWhenComplete(other.restartWhenComplete),
      variables_(other.variables_) {
    SetExternalTree(other.tree_);
}

BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::SetExternalTree(std::shared_ptr<const ExternalTree> tree) {
    if (running_) EndForGood();
    // Bumped even when no run was ended, since the old tasks are invalid either way. A running
    // tree bumps it twice, which is harmless because readers only compare for inequality.
    ++generation_;
    tree_ = std::move(tree);
    // A task may replace its own tree from inside a tick: its tasks live on
    // until the tick is over.
    if (ticking_ && root_) retired_.push_back(std::move(root_));
    root_.reset();
    awoken_ = false;
    rootStarted_ = false;
    status_ = TaskStatus::Inactive;
    if (!tree_) return;
    if (const Task* r = tree_->root()) {
        root_ = r->Clone();
        // The clone comes from an asset task without an owner, so the whole copy is bound to this
        // component before any task can run.
        root_->Adopt(this);
    }
    variables_.Merge(tree_->variables());
}

void BehaviorTree::EnableBehavior() {
    if (running_ || !root_ || !isActiveAndEnabled()) return;
    // Waking happens once per copy: stopping and enabling again skips it, while SetExternalTree
    // clears the flag for the new copy.
    if (!awoken_) {
        awoken_ = true;
        root_->OnAwake();
    }
    running_ = true;
    rootStarted_ = false;
    if (BehaviorManager* manager = BehaviorManager::Ensure()) manager->Add(this);
}

void BehaviorTree::DisableBehavior() {
    if (running_) EndForGood();
}

void BehaviorTree::EndForGood() {
    // Cleared before the task callbacks, so a DisableBehavior call from OnEnd or
    // OnBehaviorComplete finds nothing running and returns.
    running_ = false;
    ++generation_;
    if (BehaviorManager* manager = BehaviorManager::instance()) manager->Remove(this);
    if (!root_) return;
    if (rootStarted_) {
        rootStarted_ = false;
        root_->OnEnd();
    }
    root_->OnBehaviorComplete();
}

void BehaviorTree::Tick() {
    // The ticking_ test turns away a nested Tick made from inside a task.
    if (!running_ || !root_ || ticking_) return;
    struct TickScope {
        BehaviorTree& tree;
        explicit TickScope(BehaviorTree& t) : tree(t) { tree.ticking_ = true; }
        // Runs on every way out, exceptions included; only here, with no task of this tree left on
        // the stack, can the replaced roots be destroyed.
        ~TickScope() {
            tree.ticking_ = false;
            tree.retired_.clear();
        }
    } scope(*this);
    RunTick();
}

void BehaviorTree::RunTick() {
    if (!rootStarted_) {
        rootStarted_ = true;
        root_->OnStart();
        // A task may end or replace the tree from its own start.
        if (!running_ || !root_) return;
    }
    status_ = root_->OnUpdate();
    // A tree stopped during the update has already had OnEnd through EndForGood, so it must not
    // get it again here.
    if (!running_ || !root_ || status_ == TaskStatus::Running) return;
    // Reset before OnEnd, so that a stop made from within OnEnd does not end the root twice.
    rootStarted_ = false;
    root_->OnEnd();
    if (!running_ || !root_) return;
    if (restartWhenComplete) {
        root_->OnReset();
        return;
    }
    running_ = false;
    // Removal comes before the last callback: if a task enables the tree again from there, the new
    // registration stays.
    if (BehaviorManager* manager = BehaviorManager::instance()) manager->Remove(this);
    root_->OnBehaviorComplete();
}

void BehaviorTree::RegisterEvent(const std::string& name, TreeEventHandler handler) {
    if (!handler) return;
    auto& list = events_[name];
    for (auto& h : list) {
        if (h->SameAs(handler)) {
            // Replaced in its old place, so the calling order holds. A new object is stored, not
            // the old one changed, so a send in progress keeps the handler it collected.
            h = std::make_shared<const TreeEventHandler>(std::move(handler));
            return;
        }
    }
    list.push_back(std::make_shared<const TreeEventHandler>(std::move(handler)));
}

void BehaviorTree::UnregisterEvent(const std::string& name, const TreeEventHandler& handler) {
    auto it = events_.find(name);
    if (it == events_.end()) return;
    std::erase_if(it->second, [&](const HandlerPtr& h) { return h->SameAs(handler); });
    if (it->second.empty()) events_.erase(it);
}

size_t BehaviorTree::EventHandlerCount(const std::string& name) const {
    auto it = events_.find(name);
    return it == events_.end() ? 0 : it->second.size();
}

void BehaviorTree::Send(const std::string& name, const Value* values, int count) {
    auto it = events_.find(name);
    if (it == events_.end()) return;
    // Each nesting level has its own list: a send from a handler of an outermost send uses list 1
    // while list 0 is still being walked.
    if (sendScratch_.size() <= sendDepth_) sendScratch_.resize(sendDepth_ + 1);
    // The handlers of this moment; the list is taken by index, since a
    // handler's own send may grow the scratch lists.
    const size_t depth = sendDepth_++;
    struct DepthScope {
        BehaviorTree& tree;
        size_t depth;
        ~DepthScope() {
            tree.sendScratch_[depth].clear();
            --tree.sendDepth_;
        }
    } scope{*this, depth};
    // The map entry is read only before the first handler runs, so handlers may register or
    // unregister freely during the calls.
    for (const auto& h : it->second)
        if (h->arity() == count) sendScratch_[depth].push_back(h);
    for (size_t i = 0; i < sendScratch_[depth].size(); ++i) {
        // The copied pointer keeps the handler alive during its call, even if it unregisters
        // itself.
        HandlerPtr h = sendScratch_[depth][i];
        try {
            h->Invoke(values);
        } catch (const std::exception& e) {
            Console::LogError("BehaviorTree SendEvent Error, Event:" + name + ", Error:" + e.what(), this);
        }
    }
}

void BehaviorTree::SendEvent(const std::string& name) {
    Send(name, nullptr, 0);
}

void BehaviorTree::SendEvent(const std::string& name, const Value& a) {
    Send(name, &a, 1);
}

void BehaviorTree::SendEvent(const std::string& name, const Value& a, const Value& b) {
    const Value values[] = {a, b};
    Send(name, values, 2);
}

void BehaviorTree::SendEvent(const std::string& name, const Value& a, const Value& b, const Value& c) {
    const Value values[] = {a, b, c};
    Send(name, values, 3);
}

void BehaviorTree::OnEnable() {
    if (startWhenEnabled) EnableBehavior();
}

void BehaviorTree::OnDisable() {
    DisableBehavior();
}

void BehaviorTree::OnDestroy() {
    // The run ends before the handlers go, so events sent by the tasks' last callbacks still find
    // them.
    DisableBehavior();
    events_.clear();
}

void BehaviorTree::RegisterType() {
    ComponentRegistry::Register<BehaviorTree>("BehaviorTree", [](FieldList<BehaviorTree>& f) {
        f.Field("startWhenEnabled", &BehaviorTree::startWhenEnabled)
            .Field("restartWhenComplete", &BehaviorTree::restartWhenComplete);
    });
}

}  // namespace engine
