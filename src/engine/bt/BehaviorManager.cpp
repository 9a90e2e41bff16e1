/*
 * Holds the live manager in a static reference and the started trees in a list without duplicates.
 * Ensure makes a manager on demand, and Awake claims the reference only while it is empty. Update
 * ticks from a copy of the list, because a tick can lead to Add or Remove.
 */
#include "engine/bt/BehaviorManager.h"

#include <algorithm>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
Ref<BehaviorManager> s_instance;
}

BehaviorManager* BehaviorManager::instance() {
    return s_instance.Get();
}

BehaviorManager* BehaviorManager::Ensure() {
    if (BehaviorManager* m = instance()) return m;
    SceneObject* go = SceneObject::Create("BehaviorManager");
    return go->AddComponent<BehaviorManager>();
}

void BehaviorManager::Awake() {
    if (!s_instance) s_instance = Ref<BehaviorManager>(this);
}

void BehaviorManager::OnDestroy() {
    // A second manager being destroyed must not clear the reference to the live one.
    if (s_instance.Get() == this) s_instance.Reset();
    trees_.clear();
}

void BehaviorManager::Add(BehaviorTree* tree) {
    if (!tree) return;
    for (const auto& t : trees_)
        if (t.Get() == tree) return;
    trees_.emplace_back(tree);
}

void BehaviorManager::Remove(BehaviorTree* tree) {
    std::erase_if(trees_, [tree](const Ref<BehaviorTree>& t) { return !t || t.Get() == tree; });
}

void BehaviorManager::Update() {
    // Trees may start, stop or be destroyed while others tick: walk this
    // frame's list, skipping those that ended meanwhile.
    ticking_.assign(trees_.begin(), trees_.end());
    // A tree added during this loop is not in the copy, so its first tick comes next frame.
    for (const auto& t : ticking_)
        if (BehaviorTree* tree = t.Get(); tree && tree->isRunning()) tree->Tick();
    ticking_.clear();
    std::erase_if(trees_, [](const Ref<BehaviorTree>& t) { return !t; });
}

}  // namespace engine
