/*
 * Runs one movement at a time for a fish and changes it in answer to unit events. SetPath and the
 * event handlers clear what is running and Push a replacement, Update steps current_, and the
 * movement reports its end through OnMovementDone, which repeats it, falls back to the one below
 * or tells the owner. current_ is a plain pointer into list_ or unlisted_, which own the objects.
 * Speed changes all pass through ApplyFactor; locked_ holds back only the guarded setter.
 */
#include "fish/paths/MovementCtrler.h"

#include <charconv>

#include "fish/world/MonsterUnit.h"
#include "fish/world/ZQMonsterUnit.h"
#include "foundation/log/GameLogger.h"

namespace client {

using engine::Value;
using engine::ValueList;

namespace {
constexpr const char* kTreeChangeSpeedFactor = "ON_CHANGE_SPEED_FACTOR";
constexpr const char* kPathEvents[] = {"ChangeSpeed", "StopAndPlayAni", "StandForSomeTime",
                                       "OnReachOverturnPoint"};
}  // namespace

MovementCtrler::MovementCtrler(engine::Transform* transform, ZQSystem::ZQMonsterUnit* unit)
    : transform_(transform), unit_(unit) {}

MovementCtrler::~MovementCtrler() = default;

// The lock is lifted even when no movement is running; the event goes out only if the current
// movement has a path.
void MovementCtrler::Enable() {
    locked_ = false;
    if (!current_ || !unit_) return;
    if (CPathPtr path = current_->GetPath()) unit_->SendEvent(kMovementStart, Value(path->id()));
}

void MovementCtrler::Disable() {
    Clear();
}

// Outside a step the parameter simply goes out of scope and the movement is destroyed. During a
// step its own Update may still be on the call stack, so it moves to retired_ until Update empties
// that.
void MovementCtrler::Retire(std::unique_ptr<PathMovement> movement) {
    if (movement && stepping_ > 0) retired_.push_back(std::move(movement));
}

// Speed factor and lock are left as they are; only the movements go.
void MovementCtrler::Clear() {
    for (auto& m : list_) Retire(std::move(m));
    list_.clear();
    Retire(std::move(unlisted_));
    current_ = nullptr;
}

void MovementCtrler::Push(std::unique_ptr<PathMovement> movement, bool repeat) {
    if (!movement) return;
    // The raw pointer stays valid after the moves below, since they pass on ownership and leave
    // the object in place.
    PathMovement* raw = movement.get();
    raw->Init(
        transform_.Get(), unit_, [this] { OnMovementDone(); }, repeat);
    bool sameKind = false;
    for (const auto& m : list_) sameKind = sameKind || m->kind() == raw->kind();
    // A second movement of a listed kind takes over without adding to the list. With one path
    // listed, pushing another path leaves the count at 1, so its end finishes the whole run;
    // pushing a different kind makes it 2, and its end returns to the path.
    if (sameKind) {
        Retire(std::move(unlisted_));
        unlisted_ = std::move(movement);
    } else {
        list_.push_back(std::move(movement));
    }
    current_ = raw;
}

void MovementCtrler::OnMovementDone() {
    if (!current_) return;
    // A repeating movement is restarted in place and stays current, so the move-done callback does
    // not run for it.
    if (current_->repeat()) {
        current_->Reset();
        return;
    }
    if (list_.size() > 1) {
        // Retire takes the object first and pop_back then removes the emptied pointer. Popping
        // directly would destroy a movement that may be calling this from its own Update.
        Retire(std::move(list_.back()));
        list_.pop_back();
        Retire(std::move(unlisted_));
        current_ = list_.back().get();
        // The movement underneath is initialised again, this time without repeat, whatever it was
        // pushed with.
        current_->Init(
            transform_.Get(), unit_, [this] { OnMovementDone(); }, false);
        return;
    }
    // Cleared before the callback, so a new path started from inside it is not overwritten
    // afterwards.
    current_ = nullptr;
    if (moveDone_) moveDone_();
}

bool MovementCtrler::SetPath(const std::string& pathFileName) {
    if (pathFileName.empty()) return true;
    std::int32_t id = 0;
    const char* end = pathFileName.data() + pathFileName.size();
    auto [ptr, ec] = std::from_chars(pathFileName.data(), end, id);
    auto movement = std::make_unique<FilePathMovement>();
    // The whole name must be a number: "12a" stops before the end, and a value too large for 32
    // bits sets ec. Both are refused before Clear, so the running movement goes on.
    if (ec != std::errc() || ptr != end || !movement->SetPath(id)) {
        GameLogger::LogError("MovementCtrler DefaultMovment SetPath faield pathFileName = " + pathFileName);
        return false;
    }
    Clear();
    Push(std::move(movement), false);
    return true;
}

bool MovementCtrler::SetPath(CPathPtr path) {
    if (!path) {
        GameLogger::LogError("MovementCtrler SetPath cpath is null");
        return false;
    }
    auto movement = std::make_unique<FilePathMovement>();
    if (!movement->InitWithPath(std::move(path))) {
        GameLogger::LogError("MovementCtrler DefaultMovment InitWithCPath faield");
        return false;
    }
    Clear();
    Push(std::move(movement), false);
    return true;
}

bool MovementCtrler::SetPath(CPathPtr path, const engine::Vector3& offset, const engine::Vector3& range,
                             float scale) {
    if (!path) {
        GameLogger::LogError("MovementCtrler SetPath cpath is null..");
        return false;
    }
    auto movement = std::make_unique<FilePathMovement>();
    // Init hands over the transform only in Push, which comes after InitWithPath, so it is
    // supplied here beforehand.
    movement->SetTransform(transform_.Get());
    if (!movement->InitWithPath(std::move(path), offset, range, scale)) {
        GameLogger::LogError("MovementCtrler DefaultMovment SetPath faield..");
        return false;
    }
    Clear();
    Push(std::move(movement), false);
    return true;
}

void MovementCtrler::Update() {
    if (!current_) return;
    // Counts nested calls, so only the outermost step frees retired movements. The step may also
    // clear or replace current_, which is why it is not used again below.
    ++stepping_;
    current_->Update();
    if (--stepping_ == 0) retired_.clear();
}

float MovementCtrler::GetProgress() const {
    return current_ ? current_->GetProgress() : 0;
}

void MovementCtrler::SetProgress(float p) {
    if (current_) current_->SetProgress(p);
}

// The factor is recorded even when nothing is moving, so speedFactor() reports the last one set.
void MovementCtrler::ApplyFactor(float factor, float rate) {
    speedFactor_ = factor;
    if (current_) current_->SetSpeed(factor, rate);
}

void MovementCtrler::SetSpeedFactor(float factor, float rate) {
    ApplyFactor(factor, rate);
}

void MovementCtrler::SetSpeedFactorGuarded(float factor, float rate) {
    if (locked_) return;
    // 0 and -2 both become 0.01, so the fish creeps on instead of standing; 0.005 passes
    // unchanged.
    ApplyFactor(factor <= 0 ? 0.01f : factor, rate);
}

void MovementCtrler::SetPaused(bool paused) {
    if (current_) current_->SetPaused(paused);
}

// A unit that is not a MonsterUnit, or no unit at all, counts as normal.
bool MovementCtrler::IsUnitNormal() const {
    auto* unit = dynamic_cast<MonsterUnit*>(unit_);
    return !unit || unit->IsNormalState();
}

// The handlers refer to this object and the destructor does not remove them, so UnregistEvent must
// run before the controller is destroyed. Event names are matched as spelled here; a new entry
// needs its counterpart in UnregistEvent.
void MovementCtrler::RegistEvent() {
    if (!unit_) return;
    unit_->RegisterEvent(kTreeChangeSpeedFactor,
                         {this, "OnChangeSpeedFactor", [this](const Value& f) { OnChangeSpeedFactor(f); }});
    for (const char* name : kPathEvents)
        unit_->RegistCtrlerEvent(name, MyEventHandler::Bind(this, &MovementCtrler::OnPathEvent));
    unit_->RegistCtrlerEvent("FISH_ARRYA_COME_IN",
                             MyEventHandler::Bind(this, &MovementCtrler::OnFishArrayComeIn));
    unit_->RegistCtrlerEvent("CHANGE_SPEED_FACTOR",
                             MyEventHandler::Bind(this, &MovementCtrler::OnChangeSpeedFactorFromUnit));
    unit_->RegistCtrlerEvent("ON_FISH_DIE", MyEventHandler::Bind(this, &MovementCtrler::OnFishDie));
    unit_->RegistCtrlerEvent("ON_KILL_BY_BALCK_HOLE",
                             MyEventHandler::Bind(this, &MovementCtrler::OnKillByBlackHole));
    unit_->RegistCtrlerEvent("ON_BLACK_HOLE_DISPEAR",
                             MyEventHandler::Bind(this, &MovementCtrler::OnBlackHoleDispear));
    unit_->RegistCtrlerEvent("ON_ICE_FISH_EFFECT",
                             MyEventHandler::Bind(this, &MovementCtrler::OnIceFishEffect));
    unit_->RegistCtrlerEvent("ON_FISH_START_TRANSFER",
                             MyEventHandler::Bind(this, &MovementCtrler::OnStartTransfer));
    unit_->RegistCtrlerEvent("ON_FISH_END_TRANSFER",
                             MyEventHandler::Bind(this, &MovementCtrler::OnEndTransfer));
}

void MovementCtrler::UnregistEvent() {
    if (!unit_) return;
    // Uses the same owner and label as the registration, with an empty callback in place of the
    // lambda.
    unit_->UnregisterEvent(kTreeChangeSpeedFactor, {this, "OnChangeSpeedFactor", [](const Value&) {}});
    for (const char* name : kPathEvents)
        unit_->UnRegistCtrlerEvent(name, MyEventHandler::Bind(this, &MovementCtrler::OnPathEvent));
    unit_->UnRegistCtrlerEvent("FISH_ARRYA_COME_IN",
                               MyEventHandler::Bind(this, &MovementCtrler::OnFishArrayComeIn));
    unit_->UnRegistCtrlerEvent("CHANGE_SPEED_FACTOR",
                               MyEventHandler::Bind(this, &MovementCtrler::OnChangeSpeedFactorFromUnit));
    unit_->UnRegistCtrlerEvent("ON_FISH_DIE", MyEventHandler::Bind(this, &MovementCtrler::OnFishDie));
    unit_->UnRegistCtrlerEvent("ON_KILL_BY_BALCK_HOLE",
                               MyEventHandler::Bind(this, &MovementCtrler::OnKillByBlackHole));
    unit_->UnRegistCtrlerEvent("ON_BLACK_HOLE_DISPEAR",
                               MyEventHandler::Bind(this, &MovementCtrler::OnBlackHoleDispear));
    unit_->UnRegistCtrlerEvent("ON_ICE_FISH_EFFECT",
                               MyEventHandler::Bind(this, &MovementCtrler::OnIceFishEffect));
    unit_->UnRegistCtrlerEvent("ON_FISH_START_TRANSFER",
                               MyEventHandler::Bind(this, &MovementCtrler::OnStartTransfer));
    unit_->UnRegistCtrlerEvent("ON_FISH_END_TRANSFER",
                               MyEventHandler::Bind(this, &MovementCtrler::OnEndTransfer));
}

void MovementCtrler::OnChangeSpeedFactor(const Value& factor) {
    ApplyFactor(static_cast<float>(factor.AsNumber()), 0);
}

// Serves all the names in kPathEvents and tells them apart by the type of the payload, not by the
// event name. An overturn point is accepted without any action; a missing or other payload is
// logged.
void MovementCtrler::OnPathEvent(const ValueList& objs) {
    if (objs.empty()) {
        GameLogger::LogError("MovementCtrler OnChangeSpeedFactor objs is null obj len <= 0");
        return;
    }
    auto e = objs[0].AsNative<PathEventData>();
    if (auto* change = e ? e->As<ChangeSpeedEvent>() : nullptr) {
        ApplyFactor(change->speed, 0);
    } else if (e && (e->As<StopAndPlayAniEvent>() || e->As<StandForSomeTimeEvent>())) {
        // Both events only stop the fish here; it moves on when a later event or call sets another
        // factor.
        ApplyFactor(0, 0);
    } else if (!e || !e->As<ReachOverturnPointEvent>()) {
        GameLogger::LogError("MovementCtrler OnPathEvent obj is not process");
    }
}

void MovementCtrler::OnFishArrayComeIn(const ValueList&) {
    Clear();
    Push(std::make_unique<SweepMovement>(), false);
}

void MovementCtrler::OnChangeSpeedFactorFromUnit(const ValueList& objs) {
    if (objs.empty()) {
        GameLogger::LogError("MovementCtrler OnChangeSpeedFactorFromUnit objs is null obj len <= 0");
        return;
    }
    // The factor is dropped, not postponed, while the unit is not in its normal state.
    if (!unit_ || !IsUnitNormal()) return;
    const float factor = static_cast<float>(objs[0].AsNumber());
    // The rate is optional: {0.5} applies 0.5 with rate 0, {0.5, 2} applies it with rate 2.
    const float rate = objs.size() > 1 ? static_cast<float>(objs[1].AsNumber()) : 0.0f;
    ApplyFactor(factor, rate);
}

void MovementCtrler::OnFishDie(const ValueList&) {
    ApplyFactor(0, 0);
}

// Checks the arguments before Clear, so a refused event leaves the running movement alone. The
// second argument is only required to be present; the whole list is kept for the unit.
void MovementCtrler::OnKillByBlackHole(const ValueList& objs) {
    // Without the hole's position and the victim the fish could never
    // arrive: it keeps swimming instead of standing for ever.
    auto hole = objs.size() >= 2 ? objs[0].AsNative<engine::Vector3>() : nullptr;
    if (!hole) {
        GameLogger::LogError("MovementCtrler OnKillByBlackHole objs is null obj len <= 1");
        return;
    }
    Clear();
    blackHoleArgs_ = objs;
    auto movement = std::make_unique<PointMovement>();
    PointMovement* point = movement.get();
    Push(std::move(movement), false);
    // Push has to come first, as it runs Init on the movement. The arguments are stored before
    // this too, so they are there whenever the arrival callback fires.
    point->SetTarget(*hole, [this] { OnMoveToBlackHoleDone(); });
    // From here guarded speed changes are ignored until Enable or an ice event writes the flag
    // again.
    locked_ = true;
}

void MovementCtrler::OnBlackHoleDispear(const ValueList&) {
    OnMoveToBlackHoleDone();
}

// Reached on arrival and also when the hole disappears. Dropping current_ stops further steps,
// while the movement stays owned, so the one that is calling is not destroyed under itself.
void MovementCtrler::OnMoveToBlackHoleDone() {
    current_ = nullptr;
    ValueList args = std::move(blackHoleArgs_);
    // A moved-from list has no guaranteed content; clearing it means a second call passes on an
    // empty list, not old arguments.
    blackHoleArgs_.clear();
    if (unit_) unit_->OnMoveToBlackHoleDone(args);
}

void MovementCtrler::OnIceFishEffect(const ValueList& objs) {
    if (objs.size() < 2) return;
    // The lock follows the event even when the unit is not normal and the factor below is skipped.
    // ApplyFactor does not look at the lock, so {true, 0} both locks and stops the fish.
    locked_ = objs[0].AsBool();
    if (!IsUnitNormal()) return;
    ApplyFactor(static_cast<float>(objs[1].AsNumber()), 0);
}

void MovementCtrler::OnStartTransfer(const ValueList&) {
    ApplyFactor(0, 0);
}

void MovementCtrler::OnEndTransfer(const ValueList&) {
    // Resumes at factor 1, not at the factor in force before the transfer.
    ApplyFactor(1, 0);
}

}  // namespace client
