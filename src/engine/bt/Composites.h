#pragma once

#include <cstdint>
#include <vector>

#include "engine/bt/ParentTask.h"
#include "engine/bt/TaskVar.h"

namespace engine {

// Runs its children in order: fails at the first that fails, succeeds when
// all have succeeded; a running child holds it there until the next tick.
class Sequence : public ParentTaskOf<Sequence> {
public:
    void OnStart() override { index_ = 0; }
    TaskStatus OnUpdate() override;

private:
    size_t index_ = 0;
};

// Runs its children in order until one succeeds; fails when all have failed.
class Selector : public ParentTaskOf<Selector> {
public:
    void OnStart() override { index_ = 0; }
    TaskStatus OnUpdate() override;

private:
    size_t index_ = 0;
};

// Runs all its children each tick: fails as soon as one fails (ending the
// others), succeeds once every child has succeeded.
class Parallel : public ParentTaskOf<Parallel> {
public:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<char> done_;
};

// Runs its child again and again: `count` times, or for ever with
// `repeatForever`; with `endOnFailure` a failing run ends it with Failure.
// A run that ends starts again on the next tick.
class Repeater : public ParentTaskOf<Repeater> {
public:
    TaskVar<std::int32_t> count{1};
    TaskVar<bool> repeatForever{false};
    TaskVar<bool> endOnFailure{false};

    int MinChildren() const override { return 1; }
    int MaxChildren() const override { return 1; }
    void OnStart() override { runs_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::int32_t runs_ = 0;
};

// Its child's result turned round: Success for Failure and back; Running stays.
class Inverter : public ParentTaskOf<Inverter> {
public:
    int MinChildren() const override { return 1; }
    int MaxChildren() const override { return 1; }
    TaskStatus OnUpdate() override;
};

// Succeeds once `waitTime` seconds of game time have passed since it started.
class Wait : public TaskOf<Wait> {
public:
    TaskVar<float> waitTime{1.0f};

    void OnStart() override { elapsed_ = 0; }
    TaskStatus OnUpdate() override;

private:
    float elapsed_ = 0;
};

}  // namespace engine
