#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "foundation/events/DelayCallList.h"

namespace client {

// Runs actions after a delay in seconds, counted in scaled or unscaled frame
// time, optionally under a tag for cancelling. Lives on the scene object
// "DelayCallMgr", created on first use; the component is enabled only while
// it has work.
class DelayCallMgr : public engine::Behaviour {
public:
    using Action = DelayCallItem::Action;
    using Tag = DelayCallItem::Tag;

    // No action: nothing. delay <= 0: runs at once. Otherwise waits on the
    // scaled list (scaled true) or the unscaled list.
    static void Call(const Tag& tag, Action action, float delay, bool scaled);
    static void Call(Action action, float delay, bool scaled);
    static void Call(Action action, float delay);
    // Removes every waiting item with that tag (no tag: the untagged ones) from both lists.
    static void Cancel(const Tag& tag);
    // Empties both lists and disables the component.
    static void Clear();
    static DelayCallMgr* GetInstance();

    DelayCallList& scaledList() { return scaled_; }
    DelayCallList& unscaledList() { return unscaled_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    DelayCallList scaled_;
    DelayCallList unscaled_;
};

}  // namespace client
