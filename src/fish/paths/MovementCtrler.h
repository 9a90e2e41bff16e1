#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "fish/paths/PathMovement.h"

namespace client {

namespace ZQSystem {
class ZQMonsterUnit;
}

// The movements of one fish: its path and the movements that take over
// from it (the sweep off the screen, the pull into a black hole). It turns
// the fish's controller and tree events into speed factors, holds and
// special movements, hands the events of every point passed to the fish,
// and is the fish's movement pause switch. One per fish unit; main thread.
//
// Every start of a movement clears the list first. A movement that is
// cleared while it is being stepped (its own callbacks end it) is kept
// until the step returns.
class MovementCtrler : public MovementPause {
public:
    MovementCtrler(engine::Transform* transform, ZQSystem::ZQMonsterUnit* unit);
    ~MovementCtrler() override;
    MovementCtrler(const MovementCtrler&) = delete;
    MovementCtrler& operator=(const MovementCtrler&) = delete;

    // Unlocks and tells the tree which path starts ("ON_MOVEMENT_START").
    void Enable();
    // Clears the movements.
    void Disable();
    void Clear();
    void RegistEvent();
    void UnregistEvent();

    // The path of that decimal id; an empty name changes nothing.
    bool SetPath(const std::string& pathFileName);
    bool SetPath(CPathPtr path);
    // On private points around the path (PathCtrler::InitWithPath).
    bool SetPath(CPathPtr path, const engine::Vector3& offset, const engine::Vector3& range, float scale);
    void Push(std::unique_ptr<PathMovement> movement, bool repeat);

    void Update();
    float GetProgress() const;
    void SetProgress(float p);
    float speedFactor() const { return speedFactor_; }
    PathMovement* currentMovement() const { return current_; }
    size_t movementCount() const { return list_.size(); }
    bool locked() const { return locked_; }

    void SetSpeedFactor(float factor, float rate);
    // Ignored while locked (ice, black hole); a factor <= 0 becomes 0.01.
    void SetSpeedFactorGuarded(float factor, float rate);
    void SetPaused(bool paused) override;
    // Called when the last movement ends (the unit's OnMoveDone).
    void SetMoveDoneCallback(std::function<void()> cb) { moveDone_ = std::move(cb); }
    void DrawDebug() {}

    static constexpr const char* kMovementStart = "ON_MOVEMENT_START";

private:
    void OnMovementDone();
    void OnMoveToBlackHoleDone();
    void Retire(std::unique_ptr<PathMovement> movement);
    bool IsUnitNormal() const;
    void ApplyFactor(float factor, float rate);

    // Handlers.
    void OnChangeSpeedFactor(const engine::Value& factor);
    void OnPathEvent(const engine::ValueList& objs);
    void OnFishArrayComeIn(const engine::ValueList& objs);
    void OnChangeSpeedFactorFromUnit(const engine::ValueList& objs);
    void OnFishDie(const engine::ValueList& objs);
    void OnKillByBlackHole(const engine::ValueList& objs);
    void OnBlackHoleDispear(const engine::ValueList& objs);
    void OnIceFishEffect(const engine::ValueList& objs);
    void OnStartTransfer(const engine::ValueList& objs);
    void OnEndTransfer(const engine::ValueList& objs);

    engine::Ref<engine::Transform> transform_;
    ZQSystem::ZQMonsterUnit* unit_;
    PathMovement* current_ = nullptr;
    std::vector<std::unique_ptr<PathMovement>> list_;
    // A current movement of a kind the list already holds.
    std::unique_ptr<PathMovement> unlisted_;
    std::vector<std::unique_ptr<PathMovement>> retired_;
    int stepping_ = 0;
    float speedFactor_ = 1;
    std::function<void()> moveDone_;
    engine::ValueList blackHoleArgs_;
    bool locked_ = false;
};

}  // namespace client
