/*
 * Drives a fish by a behaviour tree, a file path, or both, and remembers that it has disappeared.
 * UpdateAndCheckGone returns the flag that OnDispear sets, until Reset clears it.
 */
#include "fish/world/AiPathMonsterUnit.h"

#include "engine/bt/BehaviorManager.h"
#include "fish/controllers/MonsterAiCache.h"
#include "fish/paths/MovementCtrler.h"

namespace client {

bool AiPathMonsterUnit::SetWithCPath(const std::string& treeName, CPathPtr path) {
    if (!treeName.empty()) {
        if (engine::BehaviorTree* tree = bhvTree()) {
            tree->SetExternalTree(MonsterAiCache::instance().GetExternalTree(treeName));
            tree->SetEnabled(true);
            tree->EnableBehavior();
        }
    }
    // No path counts as success. The tree is already running at this point, so a false below still
    // leaves it started.
    if (!path) return true;
    if (!moveCtrler_) return false;
    auto movement = std::make_unique<FilePathMovement>();
    // Initialised before the controller is cleared, so a path that fails leaves the old movement
    // in place.
    if (!movement->InitWithPath(std::move(path))) return false;
    moveCtrler_->Clear();
    moveCtrler_->Push(std::move(movement), false);
    return true;
}

void AiPathMonsterUnit::ChangePath(CPathPtr path) {
    if (!moveCtrler_) return;
    // A current movement of another type is left as it is.
    if (auto* movement = dynamic_cast<FilePathMovement*>(moveCtrler_->currentMovement()))
        movement->ChangePath(std::move(path));
}

void AiPathMonsterUnit::Reset() {
    gone_ = false;
    if (moveCtrler_) moveCtrler_->SetSpeedFactor(1, 0);
}

void AiPathMonsterUnit::OnDispear() {
    MonsterUnit::OnDispear();
    gone_ = true;
}

bool AiPathMonsterUnit::UpdateAndCheckGone() {
    Update();
    return gone_;
}

engine::BehaviorManager* AiPathMonsterUnit::EnsureTreeManager() {
    if (engine::BehaviorManager::instance()) return nullptr;
    return engine::BehaviorManager::Ensure();
}

}  // namespace client
