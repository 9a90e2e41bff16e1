#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class BehaviorTree;

// Ticks every started behaviour tree once a frame, in the order they
// started, in its Update. One per scene, on an object of its own.
class BehaviorManager : public Behaviour {
public:
    // The live manager, or null.
    static BehaviorManager* instance();
    // The live manager, made on an object "BehaviorManager" when there is none.
    static BehaviorManager* Ensure();

    void Add(BehaviorTree* tree);
    void Remove(BehaviorTree* tree);
    size_t treeCount() const { return trees_.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Ref<BehaviorTree>> trees_;
    std::vector<Ref<BehaviorTree>> ticking_;
};

}  // namespace engine
