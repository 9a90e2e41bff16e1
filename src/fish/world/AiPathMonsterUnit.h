#pragma once

#include "fish/world/MonsterUnit.h"

namespace engine {
class BehaviorManager;
}

namespace client {

// A fish driven by its behaviour tree and a path it is given (preview fish,
// flagged story fish). It remembers when it has left the screen.
class AiPathMonsterUnit : public MonsterUnit {
public:
    // A non-empty tree name sets and starts that tree from the AI cache; a
    // path starts a new path movement on it (false when that fails).
    bool SetWithCPath(const std::string& treeName, CPathPtr path) override;
    // Restarts the current path movement on another path.
    void ChangePath(CPathPtr path);
    // Not gone; the movement's factor back to 1 at once.
    void Reset();
    void OnDispear() override;
    // The unit's update; whether it has gone.
    bool UpdateAndCheckGone();
    bool gone() const { return gone_; }

    // A manager for the behaviour trees when there is none yet (returned),
    // else nothing.
    static engine::BehaviorManager* EnsureTreeManager();

private:
    bool gone_ = false;
};

}  // namespace client
