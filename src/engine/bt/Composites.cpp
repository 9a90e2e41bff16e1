/*
 * Decides how results of child tasks combine into one result, and provides a timed wait. Children
 * run through the ParentTask helpers, which handle their start and end calls. After running a
 * child, a task checks whether the tree is gone and then returns Running without using the child's
 * result.
 */
#include "engine/bt/Composites.h"

#include "engine/core/Time.h"

namespace engine {

TaskStatus Sequence::OnUpdate() {
    return RunInOrder(index_, TaskStatus::Failure, TaskStatus::Success);
}

TaskStatus Selector::OnUpdate() {
    return RunInOrder(index_, TaskStatus::Success, TaskStatus::Failure);
}

void Parallel::OnStart() {
    done_.assign(children.size(), 0);
}

TaskStatus Parallel::OnUpdate() {
    const unsigned generation = Generation();
    if (done_.size() != children.size()) done_.assign(children.size(), 0);
    bool running = false;
    for (size_t i = 0; i < children.size(); ++i) {
        if (done_[i]) continue;
        TaskStatus s = RunChild(i);
        if (TreeGone(generation)) return TaskStatus::Running;
        if (s == TaskStatus::Failure) {
            // The failed child has already had its OnEnd in RunChild, so this ends only the others
            // still running; children after it are not run this tick.
            EndRunningChildren();
            return s;
        }
        if (s == TaskStatus::Running)
            running = true;
        else
            done_[i] = 1;
    }
    return running ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus Repeater::OnUpdate() {
    if (children.empty()) return TaskStatus::Success;
    const unsigned generation = Generation();
    TaskStatus s = RunChild(0);
    if (TreeGone(generation) || s == TaskStatus::Running) return TaskStatus::Running;
    ++runs_;
    if (s == TaskStatus::Failure && endOnFailure.Or(*this, false)) return TaskStatus::Failure;
    // With count 3 the third finished run gives Success, and a count of 0 or less still runs the
    // child once. Failed runs count too, unless endOnFailure has already ended the task.
    if (!repeatForever.Or(*this, false) && runs_ >= count.Or(*this, 1)) return TaskStatus::Success;
    return TaskStatus::Running;
}

TaskStatus Inverter::OnUpdate() {
    if (children.empty()) return TaskStatus::Failure;
    const unsigned generation = Generation();
    TaskStatus s = RunChild(0);
    if (TreeGone(generation) || s == TaskStatus::Running) return TaskStatus::Running;
    return s == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
}

TaskStatus Wait::OnUpdate() {
    // The frame of the first update counts: at 0.25 s a frame, a 1 s wait succeeds on its fourth
    // update.
    elapsed_ += Time::deltaTime();
    return elapsed_ >= waitTime.Or(*this, 0.0f) ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine
