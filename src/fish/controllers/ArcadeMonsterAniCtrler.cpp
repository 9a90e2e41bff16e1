#include "fish/controllers/ArcadeMonsterAniCtrler.h"

#include "fish/paths/PathEventData.h"
#include "fish/world/ZQMonsterUnit.h"
#include "foundation/events/MyEventHandler.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
constexpr const char* kHoldEvents[] = {"StopAndPlayAni", "StandForSomeTime"};
}

void ArcadeMonsterAniCtrler::RegistEvent() {
    if (!unit_) return;
    unit_->RegistCtrlerEvent("ON_FISH_DIE", MyEventHandler::Bind(this, &ArcadeMonsterAniCtrler::OnFishDie));
    for (const char* name : kHoldEvents)
        unit_->RegistCtrlerEvent(name, MyEventHandler::Bind(this, &ArcadeMonsterAniCtrler::OnPathHold));
}

void ArcadeMonsterAniCtrler::UnregistEvent() {
    if (!unit_) return;
    unit_->UnRegistCtrlerEvent("ON_FISH_DIE", MyEventHandler::Bind(this, &ArcadeMonsterAniCtrler::OnFishDie));
    for (const char* name : kHoldEvents)
        unit_->UnRegistCtrlerEvent(name, MyEventHandler::Bind(this, &ArcadeMonsterAniCtrler::OnPathHold));
}

void ArcadeMonsterAniCtrler::OnFishDie(const engine::ValueList& args) {
    if (!args.empty()) killerChair_ = args[0].AsInt();
    if (!unit_) return;
    ZQSystem::ZQMonsterUnit* unit = unit_;
    unit->OnDeathAniDone();
    unit->OnDispear();
}

void ArcadeMonsterAniCtrler::OnPathHold(const engine::ValueList& args) {
    if (args.empty()) {
        GameLogger::LogError("MonsterAniCtrler OnPathPlayAni paramLen == 0");
        return;
    }
    auto e = args[0].AsNative<PathEventData>();
    float resumeRate = 0;
    if (auto* stop = e ? e->As<StopAndPlayAniEvent>() : nullptr) {
        resumeRate = stop->resumeRate;
    } else if (auto* stand = e ? e->As<StandForSomeTimeEvent>() : nullptr) {
        resumeRate = stand->resumeRate;
    } else {
        GameLogger::LogError("MonsterAniCtrler OnPathPlayAni 2 playAniData is NOT PORCESS");
        return;
    }
    releasePending_ = true;
    resumeRate_ = resumeRate;
}

void ArcadeMonsterAniCtrler::Update() {
    if (!releasePending_ || !unit_) return;
    releasePending_ = false;
    unit_->DispatchCtrlerEvent("CHANGE_SPEED_FACTOR", {engine::Value(1), engine::Value(resumeRate_)});
}

}  // namespace client
