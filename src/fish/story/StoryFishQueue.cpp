/*
 * Feeds the fish of one queue onto a path curve, evens out their spacing and tells the story
 * machine when there may be nothing left. Setup must come before Begin, which spawns at once or
 * sets timers that Update advances. Spawned fish are listed in the shared run context and leave it
 * through their move-done handler. Stop clears the context pointer, which the other steps test
 * before they act.
 */
#include "fish/story/StoryFishQueue.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "fish/paths/MovementCtrler.h"
#include "fish/story/FishStoryPathInfo.h"
#include "fish/story/StoryMachine.h"
#include "fish/story/StoryObject.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/log/GameLogger.h"

namespace client {

void StoryFishQueue::Setup(StoryMachine* machine, const FishStoryQueueInfo* queue, StoryRunContext* context) {
    machine_ = machine;
    queue_ = queue;
    context_ = context;
}

void StoryFishQueue::Begin(const FishStoryPathInfo* path, CPathPtr curve, StoryPathObject* pathObj,
                           std::int32_t storyId) {
    if (!queue_ || !context_) return;
    spawnTimers_.clear();
    path_ = path;
    pathObj_ = pathObj;
    curve_ = std::move(curve);
    storyId_ = storyId;
    started_ = true;
    // Entering together needs both no per-frame limit and no spacing. Otherwise each fish gets a
    // timer: with an offset of 0.5 the first three are due at 0, 0.5 and 1 second.
    const bool atOnce = queue_->one_per_frame <= 0 && queue_->offsetTime <= 0;
    for (size_t e = 0; e < queue_->fishIDList.size(); ++e) {
        const StoryFishInfo* entry = &queue_->fishIDList[e];
        if (atOnce) {
            Spawn(*entry);
            if (!context_) return;  // the story ended meanwhile
        } else {
            // The timer keeps a pointer to the entry, so the queue record must not move or change
            // while spawns are pending.
            spawnTimers_.emplace_back(static_cast<float>(e) * queue_->offsetTime,
                                      [this, entry](const engine::ValueList*) { Spawn(*entry); });
        }
    }
    // Needed for a queue with no entries or whose immediate spawns all failed: no fish would ever
    // leave to trigger the check.
    CheckEmpty();
}

void StoryFishQueue::Stop() {
    spawnTimers_.clear();
    machine_ = nullptr;
    context_ = nullptr;
    pathObj_ = nullptr;
    curve_ = nullptr;
}

void StoryFishQueue::Update() {
    if (!context_ || !started_) return;
    // Comes before the timer test so that spacing is still corrected after the last fish has
    // entered.
    if (queue_->acceleration > 0) CatchUp();
    if (spawnTimers_.empty()) return;
    // Story speed scales the wait: at speed 2 a timer of 1 second runs out after half a second.
    const float elapsed = engine::Time::deltaTime() * machine_->storySpeed();
    if (StoryTimedCall::Advance(spawnTimers_, elapsed, queue_->one_per_frame > 0) > 0) CheckEmpty();
}

void StoryFishQueue::CatchUp() {
    std::vector<StoryLiveFish>& live = context_->liveFish;
    const size_t n = live.size();
    if (n == 1) {
        MonsterUnit* fish = live[0].unit.Get();
        // A fish left alone has nobody to follow, so any earlier speed-up or slow-down is taken
        // back.
        if (fish && fish->monsterState == MonsterState::Normal && fish->moveCtrler())
            fish->moveCtrler()->SetSpeedFactorGuarded(1, 0);
        return;
    }
    // Runs from the last fish to the second, comparing each with the one ahead. With an empty list
    // n - 1 wraps to the largest value, and the i < n test ends the loop before any access.
    for (size_t i = n - 1; i >= 1 && i < n; --i) {
        MonsterUnit* fish = live[i].unit.Get();
        MonsterUnit* ahead = live[i - 1].unit.Get();
        if (!fish || !ahead || fish->monsterState != MonsterState::Normal || !fish->moveCtrler() ||
            !ahead->moveCtrler())
            continue;
        const float gap = ahead->moveCtrler()->GetProgress() - fish->moveCtrler()->GetProgress();
        // The gain of the fish's own entry: the list shifts as fish ahead of it leave.
        const float a = queue_->acceleration * (live[i].entry ? live[i].entry->scaleFactor : 1.0f);
        // With a gain of 0.5 and a threshold of 0.3, a gap of 0.4 gives 1.9, a gap of 0.2 leaves
        // 1, and a fish that is 0.1 ahead of its leader gets 0.4.
        float factor = 1;
        if (gap > queue_->acc_threshold)
            factor = gap + 1 + a;
        else if (gap < 0)
            factor = gap + 1 - a;
        fish->moveCtrler()->SetSpeedFactorGuarded(factor, 0);
    }
}

void StoryFishQueue::Spawn(const StoryFishInfo& entry) {
    if (!context_ || !machine_) return;
    if (!curve_) {
        GameLogger::LogError(
            "StoryFishQueue cpath is nil pathid = " + (path_ ? path_->pathID : std::string()) + " ");
        return;
    }
    const std::int32_t tag = machine_->NextFishTag(entry.fishID);
    MonsterUnit* fish = MonsterMgr::instance().CreateStoryMonster(tag, curve_, sceneObject(), entry,
                                                                  queue_->ramdomPos, false, storyId_);
    if (!fish) return;
    if (entry.startPercent > 0 && fish->moveCtrler()) fish->moveCtrler()->SetProgress(entry.startPercent);
    if (engine::Transform* t = fish->selfTrans()) {
        t->SetLocalEulerAngles(entry.rot);
        t->SetLocalPosition({10000, 10000, 10000});
    }
    // Listed before the handler is set, since OnFishGone ignores a fish it cannot find here.
    context_->liveFish.push_back({engine::Ref<MonsterUnit>(fish), &entry});
    // The handler holds a reference instead of a bare this, because a fish may outlast the queue
    // that spawned it.
    engine::Ref<StoryFishQueue> self(this);
    fish->SetMoveDoneHandler(
        [self](MonsterUnit* gone, const engine::ValueList&) {
            if (StoryFishQueue* queue = self.Get()) queue->OnFishGone(gone);
        },
        {});
}

void StoryFishQueue::OnFishGone(MonsterUnit* fish) {
    if (!context_) return;
    auto& live = context_->liveFish;
    auto it = std::find_if(live.begin(), live.end(),
                           [fish](const StoryLiveFish& f) { return f.unit.Get() == fish; });
    if (it == live.end()) return;
    live.erase(it);
    // Sent as soon as the live list is empty, even if timers here are still waiting, so the call
    // alone does not mean the queue is finished.
    if (live.empty() && machine_) machine_->OnQueueCheck(context_, pathObj_);
}

// Stricter than the check in OnFishGone: it also requires that no spawn is pending. It covers
// spawns that produced no fish.
void StoryFishQueue::CheckEmpty() {
    if (context_ && machine_ && spawnTimers_.empty() && context_->liveFish.empty())
        machine_->OnQueueCheck(context_, pathObj_);
}

}  // namespace client
