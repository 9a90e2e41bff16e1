/*
 * Runs child tasks for composites and decorators and tracks in running_ which have started but not
 * ended. RunChild sets and clears those marks, and EndRunningChildren uses them to end what is
 * left. Generation is read before a child runs and TreeGone compares it afterwards, since a child
 * can stop or replace the whole tree.
 */
#include "engine/bt/ParentTask.h"

#include "engine/bt/BehaviorTree.h"

namespace engine {

ParentTask::ParentTask(const ParentTask& other) : Task(other) {
    children.reserve(other.children.size());
    // Empty slots are kept so indexes match the source; the running marks are not copied, so a
    // clone starts with none.
    for (const auto& c : other.children) children.push_back(c ? c->Clone() : nullptr);
}

void ParentTask::SizeRunning() const {
    if (running_.size() != children.size()) running_.assign(children.size(), 0);
}

void ParentTask::OnAwake() {
    SizeRunning();
    for (auto& c : children)
        if (c) c->OnAwake();
}

void ParentTask::OnReset() {
    for (auto& c : children)
        if (c) c->OnReset();
}

void ParentTask::OnBehaviorComplete() {
    for (auto& c : children)
        if (c) c->OnBehaviorComplete();
}

TaskStatus ParentTask::RunChild(size_t i) {
    SizeRunning();
    Task* c = Child(i);
    if (!c) return TaskStatus::Failure;
    const unsigned generation = Generation();
    if (!running_[i]) {
        // Marked before OnStart, so a child that stops the tree from there still gets its OnEnd.
        running_[i] = 1;
        c->OnStart();
        if (TreeGone(generation)) return TaskStatus::Running;
    }
    TaskStatus s = c->OnUpdate();
    if (TreeGone(generation)) return TaskStatus::Running;
    if (s == TaskStatus::Running) return s;
    // Cleared before OnEnd, so a stop made from within it does not end the child twice. Callers
    // check TreeGone after this returns.
    running_[i] = 0;
    c->OnEnd();
    return s;
}

TaskStatus ParentTask::RunInOrder(size_t& index, TaskStatus stopOn, TaskStatus otherwise) {
    const unsigned generation = Generation();
    while (index < children.size()) {
        TaskStatus s = RunChild(index);
        if (TreeGone(generation) || s == TaskStatus::Running) return TaskStatus::Running;
        if (s == stopOn) return s;
        // Moves on only past a finished child: if child 0 finishes and child 1 is running, the
        // next tick resumes at index 1.
        ++index;
    }
    return otherwise;
}

void ParentTask::EndRunningChildren() {
    SizeRunning();
    for (size_t i = 0; i < children.size(); ++i) {
        if (!running_[i]) continue;
        running_[i] = 0;
        if (children[i]) children[i]->OnEnd();
    }
}

unsigned ParentTask::Generation() const {
    return Owner() ? Owner()->generation() : 0;
}

bool ParentTask::TreeGone(unsigned generation) const {
    return Owner() && Owner()->generation() != generation;
}

}  // namespace engine
