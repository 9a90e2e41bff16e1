/*
 * Drives one story as two timer lists plus a tree of path records. Init only schedules; Update
 * advances the timers, the first list runs RunPaths, and that lays out the objects and fills the
 * second list with queue starts and rotations. Queues and movers report back through OnQueueCheck
 * and OnPathMoverFinished, which re-check the whole tree and call End once nothing is owed. A live
 * m_storyObj means the story is running; Release cuts all ties and resets it, and callbacks
 * arriving later return at once.
 */
#include "fish/story/StoryMachine.h"

#include "effects/particles/ParticleManager.h"
#include "engine/core/Time.h"
#include "fish/paths/FishPathLib.h"
#include "fish/paths/FormationPathLib.h"
#include "fish/story/DefaultStoryPath.h"
#include "fish/story/StoryData.h"
#include "fish/story/StoryEffectMaker.h"
#include "fish/story/StoryFishQueue.h"
#include "fish/story/StoryManager.h"
#include "fish/story/StoryPathRoot.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/SimpleTween.h"

namespace client {

namespace {

// The identity local transform makes the child start exactly on its parent, so a later local
// rotation turns about the parent's origin.
engine::SceneObject* MakeChild(const char* name, engine::SceneObject* parent) {
    engine::SceneObject* go = engine::SceneObject::Create(name, parent);
    go->transform().SetLocalPosition(engine::Vector3::zero);
    go->transform().SetLocalRotation(engine::Quaternion::identity);
    go->transform().SetLocalScale(engine::Vector3::one);
    return go;
}

// Step k of a rotation chain: to the sum of the steps' angles up to k, over
// one second; the next step follows when this one completes.
void PlayRotationStep(std::shared_ptr<const std::vector<FishTweenInfo>> steps,
                      engine::Ref<engine::SceneObject> target, size_t k, engine::Vector3 sum) {
    // The target may have been destroyed between two steps, in which case the chain stops here.
    // The step list is shared with the closures, so it outlives the machine that started the
    // chain.
    engine::SceneObject* go = target.Get();
    if (!go || k >= steps->size()) return;
    // The angles add up from zero, not from the current rotation: steps of (0, 90, 0) and (0, -30,
    // 0) turn first to 90 and then back to 60 degrees.
    sum = sum + (*steps)[k].tweenVector;
    SimpleTween::DoneCallback done;
    if (k + 1 < steps->size())
        done = [steps, target, k, sum] { PlayRotationStep(steps, target, k + 1, sum); };
    engine::Transform& t = go->transform();
    SimpleTween::RunTween(
        go, std::make_shared<SimpleTween::TweenLocalRotation>(
                &t, t.localRotation(), engine::Quaternion::Euler(sum), StoryMachine::kRotationStepSeconds,
                SimpleTween::Ease::Linner, std::move(done)));
}

// A path is done when its own flag is set and the same holds for each path below it, so one busy
// grandchild keeps the whole story open.
bool PathDone(const StoryPathObject& p) {
    if (!p.isAllQueueFinish) return false;
    for (const auto& [record, child] : p.childPathObjList.items)
        if (!PathDone(*child)) return false;
    return true;
}

// A queue still owes fish: not started, spawns pending, or fish alive.
bool QueueBusy(const StoryRunContext& c) {
    const StoryFishQueue* queue = c.fishQueue.Get();
    return !queue || !queue->started() || queue->pendingCount() > 0 || !c.liveFish.empty();
}

}  // namespace

StoryMachine::StoryMachine() = default;
StoryMachine::~StoryMachine() = default;

void StoryMachine::Init(std::shared_ptr<const StoryData> story, std::int32_t tag, bool useGameItem,
                        std::optional<std::vector<StorySpecialTag>> specialTags,
                        std::optional<std::vector<ScatterFishTag>> scatterTags) {
    // The members must be filled before StartStory, which reads them. The shared story data also
    // keeps alive the path and queue records that the tree and the timers refer to by address.
    m_cacheGo = sceneObject();
    m_storyData = std::move(story);
    m_tag = tag;
    m_is_use_game_item = useGameItem;
    m_specialTagList = std::move(specialTags);
    m_scatterTagList = std::move(scatterTags);
    m_storyObj = std::make_unique<StoryObject>();
    if (m_storyData) StartStory();
}

void StoryMachine::StartStory() {
    const StoryData& story = *m_storyData;
    if (story.ui_effect_prefab_id > 0)
        m_storyObj->uiEffectGo = StoryEffectMaker::Create(GlobalObjs::s_gamePanel.Get(), story);
    if (story.effect_prefab_id > 0)
        m_storyObj->effectGo = ParticleManager::instance().PlayParticle(story.effect_prefab_id);
    float start = 0;
    // With clean_delay 1 and execute_delay 3 the pool is cleared at 1 s and the paths start at 1 +
    // 2 + 3 = 6 s; without cleaning they start at 3 s.
    if (story.is_clean_fish > 0) {
        m_storyCorEventList.emplace_back(story.clean_delay, [](const engine::ValueList*) {
            MonsterMgr::instance().CleanMonsterWhenStoryBegin();
        });
        start = story.clean_delay + 2;
    }
    m_storyCorEventList.emplace_back(start + story.execute_delay,
                                     [this](const engine::ValueList*) { RunPaths(); });
}

void StoryMachine::RunPaths() {
    if (!m_storyObj || !m_storyData) return;
    for (const FishStoryPathInfo& path : m_storyData->pathList)
        ExecutePath(path, m_cacheGo.Get(), m_storyObj->pathObjList);
    // A story that started no queue and is already done (its curves
    // missing, nothing to move) ends here: no fish or mover would ever ask
    // again.
    if (IsStoryFinished() && !StartsQueues()) End();
}

void StoryMachine::ExecutePath(const FishStoryPathInfo& path, engine::SceneObject* parent,
                               StoryRecordMap<FishStoryPathInfo, StoryPathObject>& map) {
    // Two siblings per path: the first carries the queues and takes the path's rotation, the
    // second is moved by the mover and carries the child paths. The path's rotation therefore does
    // not turn its children.
    engine::SceneObject* pathGo = MakeChild("Path", parent);
    engine::SceneObject* runnerGo = MakeChild("Child_Path", parent);
    auto owned = std::make_unique<StoryPathObject>();
    owned->pathForRoot = pathGo;
    owned->pathRunnerGo = runnerGo;
    // The map takes ownership and the raw pointer is what the mover, the root and the timers keep.
    // It stays valid until Release resets m_storyObj, which is why Release drops the timers first.
    StoryPathObject* pathObj = map.Add(&path, std::move(owned));
    pathGo->AddComponent<StoryPathRoot>()->Init(this, &path, pathObj);

    // A limited cluster story puts the queues of its paths on the one curve given to SetLimit;
    // other stories look up each path's own formation curve.
    CPathPtr curve = m_limitStoryQueue && m_storyData->type == 1
                         ? FishPathLib::instance().GetPath(m_limitPathID)
                         : FormationPathLib::instance().GetPath(path.pathID);
    if (!path.childPathList.empty()) {
        auto* mover = runnerGo->AddComponent<DefaultStoryPath>();
        pathObj->mover = mover;
        mover->Init(&runnerGo->transform(), this, &path, pathObj);
        mover->SetPath(path.pathID);
    } else if (!curve || curve->closed) {
        pathObj->isAllQueueFinish = true;
        pathObj->isFinish = true;
    }
    // The steps are copied into a shared list, so a rotation under way does not depend on the
    // story data.
    if (path.tweenInfo && path.tweenInfo->HasSteps()) {
        auto steps = std::make_shared<const std::vector<FishTweenInfo>>(*path.tweenInfo->tweenList);
        engine::Ref<engine::SceneObject> target(pathGo);
        m_storyCorExeList.emplace_back(path.tweenInfo->delay, [steps, target](const engine::ValueList*) {
            PlayRotationStep(steps, target, 0, engine::Vector3::zero);
        });
    }
    if (path.HasQueues()) {
        // Without a curve no queue is created, and the path is marked finished so that it cannot
        // hold the story open.
        if (!curve) {
            GameLogger::LogError("StoryMachine ExecutePath cpath is null pathid = " + path.pathID);
            pathObj->isAllQueueFinish = true;
            pathObj->isFinish = true;
        } else {
            for (const FishStoryQueueInfo& queue : *path.queueInfoList) {
                // The chosen queue is recognised by address, so SetLimit must be given a record of
                // the same story data that Init receives.
                if (m_limitStoryQueue && &queue != m_limitStoryQueue) continue;
                engine::SceneObject* queueGo = MakeChild("queue", pathGo);
                auto context = std::make_unique<StoryRunContext>();
                context->queueObj = queueGo;
                StoryRunContext* ctx = pathObj->queueObjList.Add(&queue, std::move(context));
                auto* fishQueue = queueGo->AddComponent<StoryFishQueue>();
                // The queue is set up now although it begins only after its delay: until then it
                // reports not started, and QueueBusy keeps the path from being taken for done.
                fishQueue->Setup(this, &queue, ctx);
                ctx->fishQueue = fishQueue;
                m_storyCorExeList.emplace_back(
                    queue.delayTime, [this, &path, &queue, pathObj, ctx, curve](const engine::ValueList*) {
                        StartQueue(path, queue, pathObj, ctx, curve);
                    });
            }
        }
    }
    // A path of a cluster whose queues were not chosen, with no children to
    // wait for, is done: otherwise the cluster would never end.
    if (path.childPathList.empty() && pathObj->queueObjList.empty()) pathObj->isAllQueueFinish = true;
    // Children hang under the runner object, so they travel with this path's mover.
    for (const FishStoryPathInfo& child : path.childPathList)
        ExecutePath(child, runnerGo, pathObj->childPathObjList);
}

void StoryMachine::StartQueue(const FishStoryPathInfo& path, const FishStoryQueueInfo& queue,
                              StoryPathObject* pathObj, StoryRunContext* context, CPathPtr curve) {
    // The rotation delay counts from the start of the queue: with delayTime 2 and a tween delay of
    // 1, the queue begins turning about 3 s after the paths were laid out.
    if (queue.tweenInfo && queue.tweenInfo->HasSteps()) {
        auto steps = std::make_shared<const std::vector<FishTweenInfo>>(*queue.tweenInfo->tweenList);
        engine::Ref<engine::SceneObject> target = context->queueObj;
        m_storyCorExeList.emplace_back(queue.tweenInfo->delay, [steps, target](const engine::ValueList*) {
            PlayRotationStep(steps, target, 0, engine::Vector3::zero);
        });
    }
    if (StoryFishQueue* fishQueue = context->fishQueue.Get())
        fishQueue->Begin(&path, std::move(curve), pathObj, m_storyData->id);
}

void StoryMachine::Update() {
    if (!m_storyObj) return;
    // Both lists run on story time, scaled by m_storySpeed.
    const float elapsed = engine::Time::deltaTime() * m_storySpeed;
    StoryTimedCall::Advance(m_storyCorEventList, elapsed, false);
    // The first list may have run RunPaths, and a story with nothing to do ends there, so the
    // object has to be checked again before the second list.
    if (!m_storyObj) return;
    StoryTimedCall::Advance(m_storyCorExeList, elapsed, false);
}

std::int32_t StoryMachine::NextFishTag(std::int32_t fishId) {
    // Each entry serves one fish and is then removed: entries (7, 100) and (7, 200) give the first
    // two fish of kind 7 those tags in turn. The regular sequence does not move.
    if (m_specialTagList) {
        for (auto it = m_specialTagList->begin(); it != m_specialTagList->end(); ++it) {
            if (it->fishID != fishId) continue;
            const std::int32_t tag = it->tagId;
            m_specialTagList->erase(it);
            return tag;
        }
    }
    if (ArcadeMonsterCfg::IsScatteringFish(fishId)) {
        // Scatter tags are handed out in list order, whatever the kind of the asking fish. The
        // list is dropped with its last tag; with none left, the fish is logged and takes a
        // regular tag.
        if (m_scatterTagList && !m_scatterTagList->empty()) {
            const std::int32_t tag = m_scatterTagList->front().tag;
            m_scatterTagList->erase(m_scatterTagList->begin());
            if (m_scatterTagList->empty()) m_scatterTagList.reset();
            return tag;
        }
        GameLogger::LogError("散射鱼的id没找到");
    }
    // The sum is formed in 64 bits so that it can pass 2^31 without overflowing. With step 5,
    // 2147483646 is followed by 2147483651, which wraps to (2147483650 % 5) + 1 = 1; the remainder
    // by the step is kept.
    const std::int64_t tag = m_tag;
    std::int64_t next = m_tag + m_tagOffset;
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    // The server's sequence wraps the same way: back to the first tags of the step.
    if (next >= kLimit && m_tagOffset > 0) next = ((next - 1) % m_tagOffset) + 1;
    m_tag = next;
    return static_cast<std::int32_t>(tag);
}

void StoryMachine::OnQueueCheck(StoryRunContext* context, StoryPathObject* pathObj) {
    if (!m_storyObj || !pathObj) return;
    // A quick way out for the reporting queue; a null context goes straight to the check of all
    // queues.
    if (context && QueueBusy(*context)) return;
    // A path counts as done only once every queue of it has started and
    // spawned all its fish and they are gone: fish the server counts must
    // all come.
    for (const auto& [record, ctx] : pathObj->queueObjList.items)
        if (QueueBusy(*ctx)) return;
    pathObj->isAllQueueFinish = true;
    // End frees the path objects and contexts, so neither argument may be used after this call.
    if (IsStoryFinished()) End();
}

void StoryMachine::OnPathMoverFinished(StoryPathObject* pathObj) {
    if (!m_storyObj || !pathObj) return;
    // Fish may outlast the mover; the story then ends later, through OnQueueCheck.
    if (pathObj->isAllQueueFinish && IsStoryFinished()) End();
}

// RunPaths needs this beside IsStoryFinished, because a path on a closed curve is marked finished
// before its queues have run.
bool StoryMachine::StartsQueues() const {
    std::function<bool(const StoryPathObject&)> any = [&](const StoryPathObject& p) {
        if (!p.queueObjList.empty()) return true;
        for (const auto& [record, child] : p.childPathObjList.items)
            if (any(*child)) return true;
        return false;
    };
    if (!m_storyObj) return false;
    for (const auto& [record, path] : m_storyObj->pathObjList.items)
        if (any(*path)) return true;
    return false;
}

bool StoryMachine::IsStoryFinished() const {
    // A story without paths counts as finished, which lets RunPaths end it at once.
    if (!m_storyObj || m_storyObj->pathObjList.empty()) return true;
    for (const auto& [record, path] : m_storyObj->pathObjList.items)
        if (!PathDone(*path)) return false;
    return true;
}

void StoryMachine::End() {
    // Clear sets the same flag, so OnDestroy stays silent afterwards and the manager hears of this
    // end once, from here.
    if (ended_) return;
    ended_ = true;
    Clear();
    StoryManager::instance().OnStoryMachineFinish(this);
}

void StoryMachine::Clear() {
    ended_ = true;
    // Fish must go back to the pool before the object is destroyed, or they would be lost with the
    // tree.
    Release(true);
    if (engine::SceneObject* go = m_cacheGo.Get()) engine::Destroy(go);
}

void StoryMachine::Release(bool poolFish) {
    // The timer closures hold raw pointers into the tree, so they go before it does. A second call
    // finds no story object and returns below.
    m_storyCorEventList.clear();
    m_storyCorExeList.clear();
    if (!m_storyObj) return;
    std::function<void(StoryPathObject&)> release = [&](StoryPathObject& p) {
        for (auto& [record, ctx] : p.queueObjList.items) {
            // The queue is stopped before its fish are taken away, so it cannot spawn into a
            // context that is being emptied.
            if (StoryFishQueue* queue = ctx->fishQueue.Get()) queue->Stop();
            for (StoryLiveFish& fish : ctx->liveFish) {
                MonsterUnit* unit = fish.unit.Get();
                if (!unit) continue;
                if (poolFish)
                    MonsterMgr::instance().CacheMonster(unit->prefabId, unit);
                else
                    unit->SetMoveDoneHandler(nullptr, {});
            }
            ctx->liveFish.clear();
        }
        if (DefaultStoryPath* mover = p.mover.Get()) mover->Detach();
        for (auto& [record, child] : p.childPathObjList.items) release(*child);
    };
    for (auto& [record, path] : m_storyObj->pathObjList.items) release(*path);
    if (engine::SceneObject* go = m_storyObj->effectGo.Get()) engine::Destroy(go);
    if (engine::SceneObject* go = m_storyObj->uiEffectGo.Get()) engine::Destroy(go);
    // Last, because the walk above works on references into this object.
    m_storyObj.reset();
}

// Destroyed with its root or by any other means: the fish under it go with
// the tree, so only their handlers are cut.
void StoryMachine::OnDestroy() {
    // After End or Clear the flag is already set and Release has nothing left to do. Only a
    // machine destroyed from outside still has to report to the manager.
    const bool wasRunning = !ended_;
    ended_ = true;
    Release(false);
    if (wasRunning) StoryManager::instance().OnStoryMachineFinish(this);
}

}  // namespace client
